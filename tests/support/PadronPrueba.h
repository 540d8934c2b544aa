#pragma once
// Constructores del padrón para las pruebas y los generadores de datos: partes, categorías,
// vendedores, integrantes, renglones de cuenta corriente, camiones y referencias, escritos como los escribe el programa
// (lote en una transacción, la clave la numera la base). Lo que no se da queda Null o con el valor
// por omisión de la tabla. Cada dato se da con un método encadenable:
//
//   const qint64 asociados = crearCategoria(CategoriaPrueba("ASOCIADOS").cuenta(cuentaDeudores));
//   const qint64 perez = crearCliente(ClientePrueba("PEREZ JUAN").categoria(asociados).cuit("20-12345678-6"));
//   crearSocio(SocioPrueba(perez, "PEREZ ANA"));
//   crearRenglonCtaCte(RenglonCtaCtePrueba(perez).vence(QDate(2024, 3, 10)).importe(1500));
//   crearMarca(2, "IVECO");
//   crearCamion(CamionPrueba(perez, "AB123CD").marca(2, "STRALIS").chofer("RIVAS HECTOR"));
//   crearReferencia(ReferenciaPrueba(perez, "GARANTE").doc("20111222"));
//   const QList<qint64> muchos = crearClientes(5000, ClientePrueba("SOCIO"));   // "SOCIO 000001", ...
#include "core/base/Importe.h"
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

/// Una parte de la tabla Clientes.
struct ClientePrueba {
    explicit ClientePrueba(const QString& nombre = QStringLiteral("CLIENTE DE PRUEBA")) { columnas[QStringLiteral("Nombre")] = nombre; }
    /// Número de cuenta (sin darlo: el próximo libre, el mayor más uno).
    ClientePrueba& nro(qint64 n) { nroCtaCte = n; return *this; }
    ClientePrueba& categoria(const QVariant& id) { return columna(QStringLiteral("CategoriaId"), id); }
    ClientePrueba& seccion(const QVariant& id) { return columna(QStringLiteral("SeccionId"), id); }
    ClientePrueba& vendedor(const QVariant& id) { return columna(QStringLiteral("VendedorId"), id); }
    ClientePrueba& cuit(const QString& s) { return columna(QStringLiteral("CUIT"), s); }
    ClientePrueba& doc(const QString& s) { return columna(QStringLiteral("NroDoc"), s); }
    /// Deshabilitada (Baja = 1), con su fecha si se da.
    ClientePrueba& baja(const QVariant& fecha = QVariant()) {
        columna(QStringLiteral("Baja"), 1);
        return columna(QStringLiteral("FBaja"), fecha);
    }
    ClientePrueba& calculaInt(bool si) { return columna(QStringLiteral("calculaint"), si ? 1 : 0); }
    /// Cualquier columna de la tabla.
    ClientePrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    /// Base lógica donde se graba (sin darla: la de la empresa).
    ClientePrueba& en(const QString& b) { base = b; return *this; }

    qint64 nroCtaCte = 0;
    QMap<QString, QVariant> columnas;
    QString base;
};
/// Graba la parte y devuelve su ClienteId.
qint64 crearCliente(const ClientePrueba& c = ClientePrueba());
/// `cantidad` partes como `modelo`, en un solo lote: nombre del modelo + " " + número de seis
/// cifras (una sola: el nombre tal cual), números de cuenta consecutivos desde el próximo libre
/// (o desde el del modelo).
/// Devuelve sus ClienteId en orden.
QList<qint64> crearClientes(int cantidad, const ClientePrueba& modelo = ClientePrueba());

/// Una categoría de clientes.
struct CategoriaPrueba {
    explicit CategoriaPrueba(const QString& nombre = QStringLiteral("CATEGORIA DE PRUEBA")) { columnas[QStringLiteral("Nombre")] = nombre; }
    CategoriaPrueba& codigo(const QString& c) { return columna(QStringLiteral("Codigo"), c); }
    /// La cuenta contable de las cuentas corrientes de sus clientes.
    CategoriaPrueba& cuenta(const QVariant& id) { return columna(QStringLiteral("CuentaContableId"), id); }
    CategoriaPrueba& tasas(const QVariant& debito, const QVariant& credito) {
        columna(QStringLiteral("TasaDebito"), debito);
        return columna(QStringLiteral("TasaCredito"), credito);
    }
    CategoriaPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
/// Graba la categoría y devuelve su CategoriaId.
qint64 crearCategoria(const CategoriaPrueba& c = CategoriaPrueba());
inline qint64 crearCategoria(const QString& nombre) { return crearCategoria(CategoriaPrueba(nombre)); }

/// Un vendedor activo con su zona; devuelve su Vendedorid.
qint64 crearVendedor(const QString& nombre, const QVariant& zonaid = QVariant());

/// Un integrante (ClientesSocios) de una parte.
struct SocioPrueba {
    SocioPrueba(qint64 clienteId, const QString& nombre = QStringLiteral("INTEGRANTE DE PRUEBA")) {
        columnas[QStringLiteral("ClienteId")] = clienteId;
        columnas[QStringLiteral("Nombre")] = nombre;
    }
    /// De baja (BajAfi = 1) desde esa fecha.
    SocioPrueba& baja(const QDate& fecha) {
        columna(QStringLiteral("BajAfi"), 1);
        return columna(QStringLiteral("fegafi"), QDateTime(fecha, QTime(0, 0)));
    }
    SocioPrueba& ingreso(const QDate& fecha) { return columna(QStringLiteral("finafi"), QDateTime(fecha, QTime(0, 0))); }
    SocioPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
/// Graba el integrante y devuelve su ClienteSocioId.
qint64 crearSocio(const SocioPrueba& s);

/// Un renglón de la cuenta corriente de una parte: por omisión un débito abierto de 100 del tipo de
/// comprobante 1, del 01/01/2024 con vencimiento el 31/01/2024.
struct RenglonCtaCtePrueba {
    explicit RenglonCtaCtePrueba(qint64 clienteId);
    RenglonCtaCtePrueba& tipo(int tipoComprobanteId) { return columna(QStringLiteral("TipoComprobanteId"), tipoComprobanteId); }
    RenglonCtaCtePrueba& fecha(const QDate& d) { return columna(QStringLiteral("Fecha"), QDateTime(d, QTime(0, 0))); }
    RenglonCtaCtePrueba& vence(const QDate& d) { return columna(QStringLiteral("Fvto"), QDateTime(d, QTime(0, 0))); }
    /// Importe y saldo.
    RenglonCtaCtePrueba& importe(const Importe& i);
    RenglonCtaCtePrueba& credito() { return columna(QStringLiteral("DH"), 0); }
    RenglonCtaCtePrueba& cancelado() { return columna(QStringLiteral("Cancelado"), 1); }
    RenglonCtaCtePrueba& asiento(qint64 nro) { return columna(QStringLiteral("NroAsiento"), nro); }
    RenglonCtaCtePrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
/// Graba el renglón y devuelve su CtaCteId.
qint64 crearRenglonCtaCte(const RenglonCtaCtePrueba& r);

/// Un camión (ClientesCamiones) de una parte, con su dominio.
struct CamionPrueba {
    CamionPrueba(qint64 clienteId, const QString& dominio) {
        columnas[QStringLiteral("ClienteId")] = clienteId;
        columnas[QStringLiteral("ChasisDominio")] = dominio;
    }
    /// La marca (marcaid de T_Marcas) y el modelo.
    CamionPrueba& marca(const QVariant& marcaid, const QString& modelo = QString()) {
        columna(QStringLiteral("ChasisMarca"), marcaid);
        return columna(QStringLiteral("modelo"), modelo);
    }
    CamionPrueba& acoplado(const QString& dominio) { return columna(QStringLiteral("AcopladoDominio"), dominio); }
    CamionPrueba& chofer(const QString& nombre) { return columna(QStringLiteral("ChoferNombre"), nombre); }
    CamionPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
/// Graba el camión y devuelve su ClienteCamionId.
qint64 crearCamion(const CamionPrueba& c);
/// Una marca de camiones (T_Marcas, la clave la da quien la crea).
void crearMarca(qint64 marcaid, const QString& nombre);

/// Una referencia (ClientesReferencias) de una parte: sus garantías y subcuentas.
struct ReferenciaPrueba {
    ReferenciaPrueba(qint64 clienteId, const QVariant& nombre) {
        columnas[QStringLiteral("ClienteId")] = clienteId;
        columnas[QStringLiteral("Nombre")] = nombre;
    }
    ReferenciaPrueba& doc(const QString& s) { return columna(QStringLiteral("NroDoc"), s); }
    ReferenciaPrueba& columna(const QString& nombre, const QVariant& valor) { columnas[nombre] = valor; return *this; }
    QMap<QString, QVariant> columnas;
};
/// Graba la referencia y devuelve su ClienteReferenciaId.
qint64 crearReferencia(const ReferenciaPrueba& r);

/// Valor de una columna de una parte leído de la base (Null si no existe la parte).
QVariant columnaCliente(qint64 clienteId, const QString& columna, const QString& base = QString());

/// Las partes cuyos totales de cuenta corriente guardados (CtaCteFilas, CtaCteDiezmilesimos) no son
/// los que dan sus filas de CtaCte, como "id: guardados / contados"; vacío si todas están exactas.
/// La consulta, con las tablas dadas (para una conexión propia), y su lista en una base lógica.
QString SqlTotalesCtaCteDistintos(const QString& clientes = QStringLiteral("Clientes"),
                                  const QString& ctacte = QStringLiteral("CtaCte"));
QStringList TotalesCtaCteDistintos(const QString& base = QString());

/// Una fila nueva de cualquier tabla con las columnas dadas, en su propia transacción (de la base
/// dada); devuelve su clave (la numera la base si no se da).
qint64 crearFila(const QString& tabla, const QString& clave, const QMap<QString, QVariant>& columnas,
                 const QString& base = QString());
