#pragma once
// Instancia de las pruebas de la conciliación: la de los libros (plan chico, balance cerrado al
// 31/12/2023) con el reloj en el 15/03/2024, las secciones de asientos 10 "COBRANZAS", 12
// "TESORERIA" y 14 "SUCURSAL", las cuentas de deudores ("01") e ingresos ("04") de los resúmenes por
// concepto y un armador de facturas de servicios (el renglón de deudores y uno por concepto).
#include "libros_prueba.h"
#include "core/base/Entorno.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include <vector>

class PruebaConciliacion : public PruebaLibros {
protected:
    void SetUp() override {
        PruebaLibros::SetUp();
        Entorno::SetReloj([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 30)); });
        for (const auto& [id, nombre] : std::vector<std::pair<int, const char*>>{{10, "COBRANZAS"}, {12, "TESORERIA"}, {14, "SUCURSAL"}})
            basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO PrefijosSecciones (PrefijoSeccionId, Nombre) VALUES (?, ?)"),
                                           {id, QLatin1String(nombre)});
        const auto ids = crearCuentas({CuentaPrueba("01030001", "DEUDORES POR SERVICIOS").caja("0030"),
                                       CuentaPrueba("04010101", "CUOTAS SOCIALES").caja("0031"),
                                       CuentaPrueba("04010102", "SERVICIO DE AGUA").caja("0032")});
        socios = ids[0];
        cuotas = ids[1];
        agua = ids[2];
    }
    void TearDown() override {
        Entorno::SetReloj({});
        PruebaLibros::TearDown();
    }

    /// Un concepto de una factura de servicios: su cuenta de ingresos y su importe al haber.
    struct ConceptoFactura {
        qint64 cuenta;
        QString concepto;
        Importe importe;
    };
    /// Una factura de servicios de la parte en el asiento dado: los deudores al debe (concepto
    /// "FACTURA") y cada concepto al haber, todos con la nota "FACTURA A 0001-" y el comprobante y
    /// con el código de su cuenta copiado, como los graba la facturación.
    void Factura(qint64 nro, const QDate& fecha, qint64 cliente, const QString& comprobante, const std::vector<ConceptoFactura>& conceptos) {
        const QString nota = QStringLiteral("FACTURA A 0001-") + comprobante;
        Importe total;
        for (const auto& c : conceptos) total += c.importe;
        crearRenglon(RenglonPrueba(socios, fecha, nro).debe(total).concepto("FACTURA").nota(nota).cliente(cliente).codigo("01030001"));
        for (const auto& c : conceptos)
            crearRenglon(RenglonPrueba(c.cuenta, fecha, nro).haber(c.importe).concepto(c.concepto).nota(nota).cliente(cliente)
                             .codigo(c.cuenta == cuotas ? QStringLiteral("04010101") : QStringLiteral("04010102")));
    }
    void Parametro(const QString& columna, const QVariant& valor) {
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Parametros SET %1 = ?").arg(columna), {valor});
        Sistema().AbrirRs();
    }

    /// Febrero de 2024, el período de las pruebas.
    static inline const QDate Desde{2024, 2, 1};
    static inline const QDate Hasta{2024, 2, 29};

    qint64 socios = 0, cuotas = 0, agua = 0;
};
