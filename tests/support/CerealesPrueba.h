#pragma once
// Constructores de cereales para las pruebas: especies de granos y cartas de porte (con su vale de
// acarreo).
//
//   crearEspecie(2, "MAIZ");
//   const qint64 cp = crearCartaPorte(CartaPortePrueba(1, 345).emision(QDate(2024, 3, 4)).transportista(t)
//                                         .especie(2).vale(5001, 1000));
#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>

/// Una especie de granos (ONCCAEspecies, la clave la da quien la crea).
void crearEspecie(int especieId, const QString& nombre);

/// Una carta de porte: clase 2 (entrada en formulario propio), no borrada, con su punto y número.
struct CartaPortePrueba {
    CartaPortePrueba(int prefijo, qint64 nro) {
        columnas[QStringLiteral("Prefijo")] = prefijo;
        columnas[QStringLiteral("Nro")] = nro;
        columnas[QStringLiteral("TipoCartaPorte")] = 2;
    }
    CartaPortePrueba& tipo(int t) { return columna(QStringLiteral("TipoCartaPorte"), t); }
    CartaPortePrueba& emision(const QDate& d) { return fecha(QStringLiteral("FEmision"), d); }
    CartaPortePrueba& especie(int id) { return columna(QStringLiteral("ONCCAEspecieId"), id); }
    CartaPortePrueba& transportista(qint64 clienteId) { return columna(QStringLiteral("TransportistaId"), clienteId); }
    CartaPortePrueba& camion(qint64 clienteCamionId) { return columna(QStringLiteral("ClienteCamionId"), clienteCamionId); }
    CartaPortePrueba& remitente(qint64 clienteId) { return columna(QStringLiteral("RemitenteId"), clienteId); }
    CartaPortePrueba& origen(qint64 clienteCampoId) { return columna(QStringLiteral("ProcedCampoId"), clienteCampoId); }
    /// El vale de acarreo: su número y su importe (y la tarifa, si se da).
    CartaPortePrueba& vale(qint64 nroVale, const QVariant& importe, const QVariant& tarifa = QVariant()) {
        columna(QStringLiteral("NroVale"), nroVale);
        columna(QStringLiteral("Tarifa"), tarifa);
        return columna(QStringLiteral("ImporteVale"), importe);
    }
    /// Kilos netos descargados.
    CartaPortePrueba& kilos(const QVariant& k) { return columna(QStringLiteral("PesoNetoDescarga"), k); }
    /// El vale ya aplicado a un pago: CPAsociadaId 1, la fecha de pago y el comprobante.
    CartaPortePrueba& pagado(const QDate& d, const QString& comprobante) {
        columna(QStringLiteral("CPAsociadaId"), 1);
        columna(QStringLiteral("NroFacVale"), comprobante);
        return fecha(QStringLiteral("FPagoVale"), d);
    }
    CartaPortePrueba& fecha(const QString& nombre, const QDate& d) { return columna(nombre, QDateTime(d, QTime(0, 0))); }
    CartaPortePrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
/// Graba la carta y devuelve su CartaPorteId.
qint64 crearCartaPorte(const CartaPortePrueba& c);
