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
    /// Dos asientos de tesorería de febrero en la sección 12: el 12000004 del 5 (un depósito) y el
    /// 12000005 del 10 (una cobranza de PEREZ JUAN, con el haber escrito antes que el debe y con su
    /// nota; el depósito lleva 25.5 kilos al debe); el
    /// 12000005 del ejercicio cerrado, uno de la sección 14 y uno de marzo.
    void AsientosDeTesoreria() {
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
        crearRenglon(RenglonPrueba(deudores, QDate(2024, 2, 10), 12000005).haber(100).concepto("REC 0001-00000010").cliente(perez)
                         .nota("CUOTA DE FEBRERO"));
        crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 10), 12000005).debe(100).concepto("REC 0001-00000010"));
        crearRenglon(RenglonPrueba(caja, QDate(2023, 6, 1), 12000005).debe(999));
        crearRenglon(RenglonPrueba(banco, QDate(2024, 2, 5), 12000004).debe(50).concepto("DEPOSITO").kilos(Importe::DesdeTexto("25.5"), 0));
        crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 5), 12000004).haber(50).concepto("DEPOSITO"));
        crearRenglon(RenglonPrueba(caja, QDate(2024, 2, 6), 14000001).debe(7).concepto("SUCURSAL"));
        crearRenglon(RenglonPrueba(caja, QDate(2024, 3, 2), 12000006).debe(3));
    }
    /// Las facturas de servicios de febrero de la sección 10: PEREZ JUAN (15) la 00000045 con cuota
    /// social 100 menos una bonificación de 20 y agua 35.50, y la 00000048 con cuota social 110;
    /// GOMEZ ANA (22) la 00000046 con cuota social 100; LOPEZ RAUL (30) la 00000047 con el concepto
    /// "CUOTA%" 30 y la 00000051 con "CANON 'RIEGO' ñ" 8. Fuera de la selección, una de la sección 12
    /// y una de marzo.
    void FacturasDeCobranza() {
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15));
        gomez = crearCliente(ClientePrueba("GOMEZ ANA").nro(22));
        lopez = crearCliente(ClientePrueba("LOPEZ RAUL").nro(30));
        Factura(10000001, QDate(2024, 2, 5), perez, "00000045", {{cuotas, "CUOTA SOCIAL", 100}, {agua, "SERV. AGUA", Importe::DesdeTexto("35.50")}});
        crearRenglon(RenglonPrueba(cuotas, QDate(2024, 2, 5), 10000001).debe(20).concepto("CUOTA SOCIAL").nota("FACTURA A 0001-00000045")
                         .cliente(perez).codigo("04010101"));
        Factura(10000002, QDate(2024, 2, 5), gomez, "00000046", {{cuotas, "CUOTA SOCIAL", 100}});
        Factura(10000003, QDate(2024, 2, 6), lopez, "00000047", {{cuotas, "CUOTA%", 30}});
        Factura(10000004, QDate(2024, 2, 20), perez, "00000048", {{cuotas, "CUOTA SOCIAL", 110}});
        Factura(10000005, QDate(2024, 2, 21), lopez, "00000051", {{agua, "CANON 'RIEGO' ñ", 8}});
        Factura(12000001, QDate(2024, 2, 5), perez, "00000049", {{agua, "RIEGO", 5}});
        Factura(10000006, QDate(2024, 3, 1), gomez, "00000050", {{agua, "SERV. AGUA", 12}});
    }
    void Parametro(const QString& columna, const QVariant& valor) {
        basConexiones::EjecutarDirecto(QStringLiteral("UPDATE Parametros SET %1 = ?").arg(columna), {valor});
        Sistema().AbrirRs();
    }

    /// Febrero de 2024, el período de las pruebas.
    static inline const QDate Desde{2024, 2, 1};
    static inline const QDate Hasta{2024, 2, 29};

    qint64 socios = 0, cuotas = 0, agua = 0;
    qint64 perez = 0, gomez = 0, lopez = 0;
};
