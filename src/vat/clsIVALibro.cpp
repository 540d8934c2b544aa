// El libro de IVA general: la selección de las filas del mes de IVA (DDJJ) de las cuentas pedidas,
// la corrección de las diferencias de redondeo y el impreso (250, o los de cada instalación).
//
// Cada fila del libro sale con los importes con el signo que tienen en el registro; los totales los
// hacen los diseños. `tot` es la diferencia del comprobante: la suma de todos los importes del Total
// menos el Total. Los diseños imprimen las columnas de basLibroIVA::ColumnasImpresas, que reparten
// cada importe del Total en una sola columna con la misma regla en todos los libros; las columnas de
// la selección que nombra el libro (NoGravado, PercepIVA, IVANoInsc, Riva, ...) quedan como las leen
// los archivos del régimen y de retenciones.
//
// Opciones de la instalación que lee (apagadas por omisión):
//   OpcionLibroIVANoGravadoConExento      NoGravado incluye el Exento
//   OpcionLibroIVANoGravadoConImpInterno  NoGravado incluye los impuestos internos
//   OpcionLibroIVAAlicuotaDeRetencion     sin alícuota de IVA, la de la retención de IVA
//   OpcionLibroIVAPercepcionesSumadas     PercepIVA incluye la percepción de ingresos brutos
//   OpcionLibroIVAPercepcionEnPrecio      el filtro "Percep.IIBB Todas" incluye Precio (las
//                                         percepciones de otras provincias, que tot cuenta siempre)
//   OpcionLibroIVAComprobanteTexto        las columnas comp y comprob
//   OpcionLibroIVABienesUso               la columna BienUso ('BU')
//   OpcionLibroIVARubricaSinCeros         la rúbrica sin ceros a la izquierda
//   OpcionLibroIVAPorLocalidad            filtro de la localidad de la instalación (valores
//                                         "localidad", "codigoPostal" y "nombreCorto"); 261 para la
//                                         cuenta 120
//   OpcionLibroIVAReportesPorCuenta       266 y 267 según las cuentas en lugar de 250
#include "clients/basListaIds.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"
#include "platform/Grilla.h"
#include "vat/basLibroIVA.h"
#include "vat/clsIVA.h"

using basLibroIVA::N0;

namespace {

const QString OpcionLocalidadLibro = QStringLiteral("OpcionLibroIVAPorLocalidad");

/// Las columnas del libro (las mismas en la base de la empresa y en la compañera).
QString ColumnasLibro(const clsIVA::PedidoLibro& p) {
    const basLibroIVA::Reparto reparto = basLibroIVA::RepartoSegunOpciones(p.strFiltro);
    const QString pje = Opcion(QStringLiteral("OpcionLibroIVAAlicuotaDeRetencion"))
                            ? QStringLiteral("CASE WHEN COALESCE(IVA.IVAInscPje, 0) = 0 THEN IVA.RIVAPje ELSE IVA.IVAInscPje END")
                            : QStringLiteral("IVA.IVAInscPje");
    const bool percepIb = p.strFiltro.contains(QLatin1String("PercepIb"));
    QString percepIva = N0(QStringLiteral("PercepIVA"));
    if (Opcion(QStringLiteral("OpcionLibroIVAPercepcionesSumadas"))) percepIva += QStringLiteral(" + ") + N0(QStringLiteral("PercepIB"));

    QStringList c;
    c << QStringLiteral("IVA.CuentaContableId AS CuentaContableId") << QStringLiteral("IVA.Fecha AS Fecha")
      << basLibroIVA::Cliente() + QStringLiteral(" AS Cliente") << basLibroIVA::Comprobante() + QStringLiteral(" AS Comprobante")
      << basLibroIVA::Numero() + QStringLiteral(" AS numero")
      << QStringLiteral("PlanCuentas.Codigo AS CodCta") << basLibroIVA::LetraFiscal() + QStringLiteral(" AS LetraFiscal")
      << basLibroIVA::Cuit() + QStringLiteral(" AS CUIT")
      << QStringLiteral("Clientes.NroDoc AS NroDoc") << QStringLiteral("Clientes.AFIPDocumentoId AS AfipDocumentoid")
      << QStringLiteral("Clientes.AFIPProvinciaId AS AfipProvinciaId") << QStringLiteral("Clientes.AFIPResponsableId AS AfipResponsableId")
      << basLibroIVA::IngBrutos() + QStringLiteral(" AS IngBrutosNro")
      << basLibroIVA::Importes({"Gravado", "RIVA", "Exento", "IVAInsc", "ImpInterno", "Monotributo", "RIngBrutos", "RGanancias", "PercepIB", "Total"});
    c << basLibroIVA::NoGravado(basLibroIVA::NoGravadoSegunOpciones()) + QStringLiteral(" AS NoGravado") << pje + QStringLiteral(" AS IVAInscPje")
      << N0(QStringLiteral("ImpInterno")) + QStringLiteral(" AS IVANoInsc")
      << N0(QStringLiteral("RIngBrutos")) + QStringLiteral(" + ") + N0(QStringLiteral("PercepIB")) + QStringLiteral(" AS RetCBA")
      << N0(QStringLiteral("Precio")) + QStringLiteral(" AS IBPercepOP") << QStringLiteral("IVA.IVANoInscPje AS IVANoInscPje")
      << QStringLiteral("IVA.RIVAPje AS RIVAPje")
      << QStringLiteral("%1 + %2 + %3 AS Retenciones").arg(N0(QStringLiteral("RIVA")), N0(QStringLiteral("RGanancias")), N0(QStringLiteral("RIngBrutos")))
      << (percepIb ? N0(QStringLiteral("PercepIB")) : percepIva) + QStringLiteral(" AS PercepIVA")
      << (percepIb ? QStringLiteral("0") : QStringLiteral("IVA.PercepIVAPje")) + QStringLiteral(" AS PercepIVAPje")
      << QStringLiteral("IVA.DDJJ AS ddjj") << QStringLiteral("IVA.Litros AS litros") << QStringLiteral("IVA.Prefijo AS prefijo")
      << QStringLiteral("IVA.Nro AS nro") << QStringLiteral("IVA.IvaId AS ivaid") << QStringLiteral("IVA.Precio AS precio")
      << N0(QStringLiteral("NoGravado")) + QStringLiteral(" + ") + N0(QStringLiteral("Exento")) + QStringLiteral(" AS NoGravEXE")
      << QStringLiteral("COALESCE(IVA.CAI, '') AS CAI") << QStringLiteral("PlanCuentas.Nombre AS Cuenta")
      << basLibroIVA::Diferencia() + QStringLiteral(" AS tot");
    if (Opcion(QStringLiteral("OpcionLibroIVAComprobanteTexto")))
        c << QStringLiteral("IVA.Comprobante AS comp") << QStringLiteral("IVA.Comprobante AS comprob");
    if (Opcion(QStringLiteral("OpcionLibroIVABienesUso")))
        c << QStringLiteral("CASE WHEN COALESCE(IVA.BienUso, 0) <> 0 THEN 'BU' ELSE '' END AS BienUso");
    c << QStringLiteral("CASE WHEN IVA.IVAInscPje = 10.5 THEN %1 ELSE 0 END AS IvaInsc105").arg(N0(QStringLiteral("IVAInsc")))
      << QStringLiteral("CASE WHEN COALESCE(IVA.IVAInscPje, 0) IN (0, 21) THEN %1 ELSE 0 END AS IvaInsc21").arg(N0(QStringLiteral("IVAInsc")))
      << QStringLiteral("CASE WHEN IVA.IVAInscPje = 27 THEN %1 ELSE 0 END AS IvaInsc27").arg(N0(QStringLiteral("IVAInsc")))
      << QStringLiteral("CASE WHEN COALESCE(IVA.BienUso, 0) <> 1 THEN %1 ELSE 0 END AS GravadoS").arg(N0(QStringLiteral("Gravado")))
      << QStringLiteral("CASE WHEN COALESCE(IVA.BienUso, 0) = 1 THEN %1 ELSE 0 END AS GravadoBU").arg(N0(QStringLiteral("Gravado")))
      << N0(QStringLiteral("IVADif")) + QStringLiteral(" AS ivadif") << QStringLiteral("IVA.Cereales AS Canje")
      << QStringLiteral("TiposComprobantes.AfipComprobanteId AS AfipComprobanteid") << basLibroIVA::ColumnasImpresas(reparto);
    return c.join(QStringLiteral(", "));
}

/// Una parte del libro (la empresa o la compañera) con sus filtros; agrega sus valores a `valores`.
QString ParteLibro(const clsIVA::PedidoLibro& p, const QList<qint64>& cuentas, const QString& base, basConexiones::Valores& valores) {
    const bool companera = !base.isEmpty();
    auto t = [&](const char* tabla) { return companera ? basConexiones::Tabla(base, QString::fromLatin1(tabla)) : QString::fromLatin1(tabla); };
    auto alias = [&](const char* tabla) { return companera ? t(tabla) + QStringLiteral(" ") + QString::fromLatin1(tabla) : QString::fromLatin1(tabla); };
    // `BaseLibro` dice de qué base es la fila (0 la empresa, 1 la compañera): su `ivaid` es de esa base.
    QString s = QStringLiteral("SELECT %1, %7 AS BaseLibro FROM %2 LEFT JOIN %3 ON Clientes.ClienteId = IVA.ClienteId LEFT JOIN %4 ON "
                               "AFIPResponsables.AFIPResponsableId = Clientes.AFIPResponsableId LEFT JOIN %5 ON PlanCuentas.CuentaContableId = "
                               "IVA.CuentaContableId LEFT JOIN %6 ON TiposComprobantes.TipoComprobanteId = IVA.TipoComprobanteId WHERE IVA.DDJJ >= ? "
                               "AND IVA.DDJJ <= ?")
                    .arg(ColumnasLibro(p), alias("IVA"), alias("Clientes"), alias("AFIPResponsables"), alias("PlanCuentas"),
                         alias("TiposComprobantes"), companera ? QStringLiteral("1") : QStringLiteral("0"));
    valores << p.dteDesde << p.dtehasta;
    if (!companera && p.blnSoloLocalidad) s += QStringLiteral(" AND ") + basLibroIVA::CondicionLocalidad(valores);
    if (companera || p.strarchivo.isEmpty()) {
        const basListaIds::Condicion en = basListaIds::En(QStringLiteral("IVA.CuentaContableId"), cuentas);
        s += QStringLiteral(" AND ") + en.sql;
        valores += en.valores;
    } else {
        // Para el archivo: las filas cuyos asientos tocan alguna de las cuentas en el período.
        const basListaIds::Condicion en = basListaIds::En(QStringLiteral("Asientos.CuentaContableId"), cuentas);
        s += QStringLiteral(" AND IVA.NroAsiento IN (SELECT Asientos.NroAsiento FROM Asientos WHERE %1 AND Asientos.Fecha >= ? AND "
                            "Asientos.Fecha <= ?)")
                 .arg(en.sql);
        valores += en.valores;
        valores << p.dteDesde << p.dtehasta;
    }
    if (p.tipocomprobanteid != 0) {
        s += QStringLiteral(" AND IVA.TipoComprobanteId = ?");
        valores << p.tipocomprobanteid;
    }
    const QString filtro = basLibroIVA::ExpresionFiltro(p.strFiltro);
    if (!filtro.isEmpty()) s += QStringLiteral(" AND (") + filtro + QStringLiteral(")");
    return s;
}

} // namespace

QList<qint64> clsIVA::CuentasDeLista(const QString& lista) {
    QList<qint64> r;
    for (qint64 id : basListaIds::Leer(lista, QStringLiteral("Las cuentas deben ser números enteros separados por comas")))
        if (!r.contains(id)) r << id;
    return r;
}

Recordset clsIVA::FilasLibroIVA(const PedidoLibro& p) {
    try {
        const QList<qint64> cuentas = CuentasDeLista(p.lngCtaContableId);
        if (cuentas.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("Debe seleccionar al menos una cuenta para listar"));
        if (Opcion(QStringLiteral("OpcionLibroIVALiquidacionesGranos"))) return FilasLibroIVAGranos(p, cuentas);
        basConexiones::Valores valores;
        QString s = ParteLibro(p, cuentas, QString(), valores);
        if (p.blnUnificado) s += QStringLiteral(" UNION ALL ") + ParteLibro(p, cuentas, basLibroIVA::BaseCompanera(), valores);
        // Fecha, número, CUIT, documento, alícuota, cuenta (por posición: vale para la unión).
        s += QStringLiteral(" ORDER BY 2, 5, 8, 9, 25, 1");
        return basConexiones::GetRs(s, valores);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .getLibroIVA"))
}

int clsIVA::ReporteLibroIVA(bool vacio, bool retencion, const QString& cuentas) {
    if (vacio) return 250;
    if (retencion) return 265;
    const QList<qint64> ids = CuentasDeLista(cuentas);
    if (Opcion(OpcionLocalidadLibro) && ids == QList<qint64>{120}) return 261;
    if (!Opcion(QStringLiteral("OpcionLibroIVAReportesPorCuenta"))) return 250;
    if (ids.contains(28)) return 266;
    if (ids.contains(152)) return 267;
    return 266;
}

namespace {

/// Corrige las diferencias de hasta un centavo (cada una en su transacción); true si corrigió alguna.
/// Cada fila se corrige en su base: la del libro unificado que viene de la compañera, en la compañera
/// (su `ivaid` es de esa base; en la de la empresa el mismo número es otro comprobante).
bool CorregirDiferenciasLibro(Recordset& rs) {
    bool corregida = false;
    const Importe centavo = Importe::DesdeTexto(QStringLiteral("0.01"));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const Importe tot = Importe::Desde(rs.Valor(QStringLiteral("tot")));
        if (tot > centavo || tot < Importe() - centavo || tot == Importe()) continue;
        const bool companera = rs.Indice(QStringLiteral("BaseLibro")) >= 0 && Importe::Desde(rs.Valor(QStringLiteral("BaseLibro"))) != Importe();
        const QString tabla = companera ? basConexiones::Tabla(basLibroIVA::BaseCompanera(), QStringLiteral("IVA")) : QStringLiteral("IVA");
        basConexiones::Transaccion t;
        basConexiones::Ejecutar(QStringLiteral("UPDATE %1 SET Gravado = COALESCE(Gravado, 0) - ? WHERE IvaId = ?").arg(tabla),
                                {QVariant::fromValue(tot), rs.Valor(QStringLiteral("ivaid"))});
        t.Commit();
        corregida = true;
    }
    return corregida;
}

/// Imprime el libro (vista previa) sobre las filas de la selección; sin filas, la de 'SIN MOVIMIENTOS'.
void ImprimirLibro(const clsIVA::PedidoLibro& p, const Recordset& filas) {
    Recordset rs = filas;
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("FldPeriodo"), basLibroIVA::Mes(p.dteDesde, true));
    srv.AgregarDatosReporte(QStringLiteral("FldFolio"), p.lngFolio);
    QString titulo = p.strTitulo;
    if (p.blnSoloLocalidad) titulo += QStringLiteral("-") + basLibroIVA::NombreCortoLocalidad();
    srv.AgregarDatosReporte(QStringLiteral("lbltit"), titulo);
    srv.AgregarDatosReporte(QStringLiteral("fldRubrica"), Opcion(QStringLiteral("OpcionLibroIVARubricaSinCeros")) ? QString::number(p.lngRubrica)
                                                                                                                  : basLibroIVA::Rubrica(p.lngRubrica));
    srv.AgregarDatosReporte(QStringLiteral("fldInicio250"), Formato::Fecha(p.dteDesde));
    srv.AgregarDatosReporte(QStringLiteral("fldfin250"), Formato::Fecha(p.dtehasta));
    srv.AgregarDatosReporte(QStringLiteral("fldfecha"), Formato::Fecha(Entorno::Ahora().date()));
    srv.AgregarDatosReporte(QStringLiteral("fldNroLibro"), p.lngNroLibro);
    srv.AgregarDatosReporte(QStringLiteral("lblcuentas"), p.lngCtaContableId);
    srv.AgregarDatosReporte(QStringLiteral("fldfin"), p.ParaExportar ? 2 : (p.SoloTotales ? 1 : 0));
    const QList<qint64> cuentas = clsIVA::CuentasDeLista(p.lngCtaContableId);
    basLibroIVA::Encabezado(srv, cuentas, basLibroIVA::RepartoSegunOpciones(p.strFiltro), {p.lngFolio, p.lngRubrica, p.lngNroLibro});
    const bool vacio = rs.RecordCount() == 0;
    if (vacio) rs = basLibroIVA::SinMovimientos(cuentas.value(0), p.dteDesde, QStringLiteral("SIN MOVIMIENTOS"), true, true);
    else rs.MoveFirst();
    srv.ShowReportRS(clsIVA::ReporteLibroIVA(vacio, p.retencion, p.lngCtaContableId), rs, true);
}

} // namespace

void clsIVA::getLibroIVA(const PedidoLibro& p) {
    try {
        Recordset rs = FilasLibroIVA(p);
        if (p.Diferencia) {
            rs.SetFilter(QStringLiteral("tot <> 0"));
            if (rs.RecordCount() > 0 &&
                Dialogos::Mensaje(QStringLiteral("Existen registros con diferencias. El sistema puede corregir diferencias de menos de 0.01 pesos. "
                                                 "Corrige?"),
                                  Dialogos::SiNo | Dialogos::Pregunta) == Dialogos::RespSi &&
                CorregirDiferenciasLibro(rs)) {
                Dialogos::Mensaje(QStringLiteral("Se han corregido algunos valores. Por favor ejecute de nuevo la consulta"), Dialogos::Informacion);
                return;
            }
        }
        if (fgrdata) {
            fgrdata->Clear();
            fgrdata->SetFixedRows(0);
            fgrdata->SetRows(0);
        }
        if (p.blnCompras || p.blnventas) {
            // Los archivos del régimen de información en lugar del libro.
            if (rs.RecordCount() > 0) rs.MoveFirst();
            if (p.blnCompras) GetCompras(rs);
            else getVentas(rs);
        } else {
            ImprimirLibro(p, rs);
        }
        if (!p.strarchivo.isEmpty()) ArchivoLibroIVA(rs, p.strarchivo);
    }
    ERP_RELANZAR(QStringLiteral("clsIVA | .getLibroIVA"))
}


