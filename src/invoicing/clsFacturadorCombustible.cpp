// clsFacturador: el stock de los tanques de los combustibles de una grilla de renglones y los
// listados de la estación de servicio: combustible vendido (533), salidas de los
// surtidores contra lo facturado (543) y estado de los surtidores (528).
#include "accounts/basLecturasCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/principal/Palabras.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "platform/Grilla.h"
#include "invoicing/clsFacturador.h"
#include "reports/clsReportServer.h"
#include <QLocale>
#include <QMap>
#include <optional>

using namespace basConexiones;

namespace {

// Reads fuel and energy figures from the database and turns them into reports, and looks up the
// tank stock for the fuels of a grid. The printing methods follow one path: get their limits or
// query, obtain a recordset, stop with a message if it is empty, and pass it with its labels to
// clsReportServer. SalidasCombustible and ConsumoEnergia compute their rows into recordsets in
// memory, filled by field position, so the column order of those is a contract. StockTanques
// prints nothing and leaves its result in the static state of TanquesCargados.
qint64 EnteroDe(const QString& texto) { return Formato::NumeroInicial(texto).Diezmilesimos() / Importe::Escala; }

// Un número fijo de la estación de servicio (valor de instEstacionServicio o el de siempre).
qint64 ValorEstacion(const char* clave, qint64 predeterminado) {
    // EnteroDe keeps the number at the start of the text and drops its decimals. A 0 counts as not
    // configured, so an option cannot be set to 0: the default takes its place.
    const qint64 v = EnteroDe(ValorOpcion(QStringLiteral("instEstacionServicio"), QString::fromLatin1(clave)));
    return v != 0 ? v : predeterminado;
}

// Pide una fecha hasta que sea válida; sin valor si se cancela.
std::optional<QDate> PedirFecha(const QString& pregunta, const QString& rechazo) {
    QString texto = QStringLiteral("1");
    QString mensaje = pregunta;
    for (;;) {
        const Dialogos::ResultadoEntrada r = Dialogos::Entrada(mensaje, QString(), texto);
        if (!r.aceptado) return std::nullopt;
        bool ok = false;
        const QDate f = Formato::LeerFecha(r.texto.trimmed(), &ok);
        if (ok && f.isValid()) return f;
        // The next round offers the rejected text for correction and names it in the question:
        // after "32/1" the user reads "La Fecha 32/1 no es correcta. Ingrese la Fecha Desde". For
        // that, rechazo must contain a %1.
        texto = r.texto;
        mensaje = rechazo.arg(r.texto);
    }
}

QString FechaHoraEmision() {
    return QStringLiteral("Fecha y Hora de Emisión: ") + Entorno::Ahora().toString(Formato::FechaHoraLarga);
}

QString Periodo(const QDate& d, const QDate& h) {
    return QStringLiteral("Movimientos comprendidos entre el ") + d.toString(Formato::FechaCorta) + QStringLiteral(" al ") +
           h.toString(Formato::FechaCorta);
}

Recordset SalidasVacias() {
    Recordset d = Recordset::Nuevo();
    // SalidasCombustible writes these columns by index, 0 to 6, so none can be moved or inserted
    // here without changing it too. CODIGO is text although it receives a number.
    for (const char* n : {"CODIGO", "NOMBRE", "SALIDAS", "LITROSFAC", "LITROSPRO", "LITROSREM", "SALDO"}) {
        InfoCampo i;
        i.Name = QString::fromLatin1(n);
        const bool texto = i.Name == QLatin1String("CODIGO") || i.Name == QLatin1String("NOMBRE");
        i.Type = texto ? Ado::adWChar : Ado::adCurrency;
        i.DefinedSize = texto ? 100 : 8;
        d.AgregarCampo(i);
    }
    return d;
}

// Lo que preguntan los listados de combustible y de consumo de energía (sus palabras lo listan).
const QString PreguntaCombustibleDesde = QStringLiteral("Ingrese la Fecha Desde");
const QString PreguntaCombustibleHasta = QStringLiteral("Ingrese la Fecha Hasta");
const QString PreguntaEnergiaLecturas = QStringLiteral("Desde imprimir el listado sobre las lecturas");
const QString PreguntaEnergiaFecha = QStringLiteral("Ingrese fecha del listado con formato dd/mm/yyyy");

} // namespace

// The static lives in the function, so there is one state for every clsFacturador. It is returned
// by reference so that StockTanques can replace it, and whoever reads it sees the last grid
// processed.
clsFacturador::EstadoTanques& clsFacturador::TanquesCargados() {
    static EstadoTanques estado;
    return estado;
}

// Finds which grid rows are fuel and reads the tanks of those articles. Ccod and Ccan are the
// columns with the article's code and the quantity. The result is gathered in a local
// EstadoTanques and published by one assignment at the end, so an error on the way leaves the
// earlier state in place.
void clsFacturador::StockTanques(Grilla& FG, int Ccod, int Ccan) {
    try {
        basFunciones::CargarConfigUsuario();
        const qint64 linea = EnteroDe(basFunciones::OpcionUsuario(16));
        // Without a fuel line in user option 16 the method ends here, and TanquesCargados keeps
        // what it held before instead of being emptied.
        if (linea == 0) return;
        Recordset combustibles = GetRs(QStringLiteral("SELECT ArticuloFacId FROM ArticulosFac WHERE LineaArtId = ?"), {linea});
        QList<qint64> ids;
        for (; !combustibles.Eof(); combustibles.MoveNext()) ids << combustibles.Valor(0).toLongLong();
        const qint64 seccion = basFunciones::NumeroSeccionUsuario();

        EstadoTanques nuevo;
        Valores enTanques;
        for (int fila = 1; fila < FG.Rows(); ++fila) {
            const qint64 codigo = EnteroDe(FG.TextMatrix(fila, Ccod));
            // The grid holds codes but the fuels are known by id, so GetArtId translates within
            // the user's section. When the line has no fuels the lookup is spared, as the inner
            // loop has nothing to compare.
            const qint64 id = ids.isEmpty() ? 0 : GetArtId(codigo, seccion);
            for (const qint64 c : ids) {
                if (id != c) continue;
                nuevo.pares.push_back({QString::number(c), FG.TextMatrix(fila, Ccan)});
                // A fuel on two rows enters twice. pares needs both quantities, and a repeated id
                // in the IN list does not change the result.
                enTanques << c;
            }
        }
        // This pair closes the list even when no row was fuel, so pares is never empty after a
        // complete run.
        nuevo.pares.push_back({QStringLiteral("0"), QStringLiteral("0")});
        // Sin renglones de combustible no hay tanques que leer.
        if (enTanques.isEmpty()) {
            nuevo.tanques = Recordset::Nuevo();
        } else {
            // One ? is written per id, so three ids give IN (?,?,?). The section's ? comes first
            // in the text, and its value therefore goes ahead of enTanques. DISTINCT matters
            // because a tank feeding several pumps with the same article would otherwise appear
            // once per pump.
            nuevo.tanques = GetRs(
                QStringLiteral("SELECT DISTINCT A.tanqueid, A.codigo AS codigo_tanque, A.nombre AS nombre_tanque, A.stock, C.articulofacid, "
                               "C.codigo AS codigo_art, C.nombre AS nombre_art FROM es_tanques A "
                               "INNER JOIN es_surtidores B ON A.tanqueid = B.tanqueid "
                               "INNER JOIN ArticulosFac C ON B.articulofacid = C.ArticuloFacId "
                               "WHERE A.estado <> 'B' AND B.estado <> 'B' AND C.estado <> 'B' AND C.seccionid = ? AND C.ArticuloFacId IN (%1)")
                    .arg(QStringList(enTanques.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                Valores{ValorEstacion("seccion", 12)} + enTanques);
        }
        TanquesCargados() = nuevo;
    } catch (...) {
        // Errors go to ManejarError from here, unlike the listings below, which throw them on to
        // their caller.
        basError::ManejarError(QStringLiteral("ClsFacturador - StockTanques"), 0);
    }
}

// Cancelling either date leaves without a message. The station's section filters the articles,
// while user option 43 gives the section of the vouchers, so the two may be different numbers.
void clsFacturador::Imprimir_Combustible() {
    try {
        basFunciones::CargarConfigUsuario();
        const qint64 seccion = EnteroDe(basFunciones::OpcionUsuario(43));
        const qint64 linea = EnteroDe(basFunciones::OpcionUsuario(16));
        const auto desde = PedirFecha(PreguntaCombustibleDesde, QStringLiteral("La Fecha %1 no es correcta. ") + PreguntaCombustibleDesde);
        if (!desde) return;
        const auto hasta = PedirFecha(PreguntaCombustibleHasta, QStringLiteral("La fecha  %1 no es correcta. ") + PreguntaCombustibleHasta);
        if (!hasta) return;
        // Template that signs a column: FC adds, and NC, the only other type the WHERE lets in,
        // subtracts. Sales of 40 litres and a credit note for 10 give 30. arg puts the column in
        // both %1.
        const QString signo = QStringLiteral("CASE WHEN c.tipooo_c = 'FC' THEN %1 ELSE -%1 END");
        // precio averages, over the lines, the unit price plus internal tax and VAT per unit: 100,
        // 20 over 10 units and 210 over 10 units give 100 + 2 + 21 = 123. It is neither signed nor
        // weighted by litres. NULLIF turns a quantity of 0 into null, which AVG skips, instead of
        // dividing by zero.
        Recordset rs = GetRs(
            QStringLiteral("SELECT a.Codigo AS codigo, a.Nombre AS nombre, SUM(%1) AS litros, SUM(%2) AS neto, SUM(%3) AS internos, "
                           "SUM(%4) AS iva, SUM(%5) AS total, "
                           "AVG(d.precde_d + d.impint_d / NULLIF(d.cantid_d, 0) + d.tiva21_d / NULLIF(d.cantid_d, 0)) AS precio "
                           "FROM CabFac c INNER JOIN TotFac t ON c.tipooo_c = t.tipooo_t AND c.letraa_c = t.letraa_t AND c.sucurs_c = t.sucurs_t "
                           "AND c.numero_c = t.numero_t AND c.fecemi_c = t.fecemi_t "
                           "INNER JOIN DetFac d ON c.tipooo_c = d.tipooo_d AND c.letraa_c = d.letraa_d AND c.sucurs_c = d.sucurs_d "
                           "AND c.numero_c = d.numero_d AND c.fecemi_c = d.fecemi_d "
                           "INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d AND a.seccionid = ? "
                           "WHERE c.tipooo_c IN ('FC','NC') AND c.seccio_c = ? AND a.LineaArtId = ? AND %6 BETWEEN ? AND ? "
                           "AND c.estado_c <> 'B' GROUP BY a.Codigo, a.Nombre ORDER BY a.Codigo")
                .arg(signo.arg(QStringLiteral("d.cantid_d")), signo.arg(QStringLiteral("d.tgravad_d")), signo.arg(QStringLiteral("d.impint_d")),
                     signo.arg(QStringLiteral("d.tiva21_d")), signo.arg(QStringLiteral("d.totall_d")), SoloFecha(QStringLiteral("c.fecemi_c"))),
            {ValorEstacion("seccion", 12), seccion, linea, *desde, *hasta});
        if (rs.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No existen datos para mostrar"), Dialogos::Exclamacion);
            return;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("lblfechahora_533"), FechaHoraEmision());
        srv.AgregarDatosReporte(QStringLiteral("label2_533"), Periodo(*desde, *hasta));
        srv.ShowReportRS(533, rs, true, 1);
    } catch (...) {
        // The number and origin of the first error are kept and this method is added to the
        // origin. The text gives way to a general one, so the original detail does not reach the
        // message.
        ErrorErp e = Err::Actual();
        throw ErrorErp(e.Number, QStringLiteral("Verifique los datos ingresados"), e.Source + QStringLiteral(" | clsFacturador | Imprimir_Combustible"));
    }
}

// Sets what the pump readings say went out against what the vouchers explain, fuel by fuel. Two
// queries feed porCodigo with rows of one shape, and the last loop adds them up by code.
// cadaPlanilla chooses the readings: false takes the opening of the first planilla and the closing
// of the last, true takes both readings of the planillas one by one.
Recordset clsFacturador::SalidasCombustible(const QDate& Fdes, const QDate& Fhas, bool cadaPlanilla) {
    const qint64 usuario = ValorEstacion("usuario", 27);
    const qint64 seccion = ValorEstacion("seccion", 12);
    const qint64 linea = ValorEstacion("linea", 281);
    // The end reaches 23:59:59, so a planilla started in the afternoon of the last day is still
    // inside.
    const QDateTime desde(Fdes, QTime(0, 0)), hasta(Fhas, QTime(23, 59, 59));
    Recordset res = SalidasVacias();
    // Las planillas cerradas del usuario de la estación que empezaron en el período.
    Recordset rango = GetRs(QStringLiteral("SELECT MIN(nroplanilla), MAX(nroplanilla) FROM es_planillas "
                                           "WHERE fechaini BETWEEN ? AND ? AND estado = 'C' AND usuarioid = ?"),
                            {desde, hasta, usuario});
    // MIN without GROUP BY gives a row even when nothing matches, with null in it, so testing Eof
    // alone would not notice. In the first form the empty recordset goes back and ListarSalidas
    // reports that there is no data.
    if (rango.Eof() || rango.Valor(0).isNull()) {
        // La segunda forma necesita el rango de planillas: sin planillas cerradas es un error.
        if (cadaPlanilla) throw ErrorErp::Negocio(QStringLiteral("No hay planillas cerradas de la estación en el período"));
        return res;
    }
    const qint64 primera = rango.Valor(0).toLongLong(), ultima = rango.Valor(1).toLongLong();

    // Los litros facturados pueden faltar (un combustible que solo salió por stock o por remitos):
    // en la primera forma quedan sin valor, y con ellos el saldo; en la segunda cuentan 0.
    struct Fila {
        QString nombre;
        Importe inicial, final_;
        std::optional<Importe> fac;
        Importe pro, rem;
    };
    // Keyed by the code as a number. QMap walks its keys in ascending order, so the result comes
    // out sorted, 9 before 10, whatever order the queries give.
    QMap<qint64, std::vector<Fila>> porCodigo;
    // Both queries must give seven columns in this order: code, name, opening reading, closing
    // reading, invoiced, out through stock and remitted. Each writes 0 in what it does not know,
    // and a null is respected only in column 4.
    const auto agregar = [&](Recordset r) {
        for (; !r.Eof(); r.MoveNext())
            porCodigo[r.Valor(0).toLongLong()].push_back(
                {r.Valor(1).toString().trimmed(), Importe::Desde(r.Valor(2)), Importe::Desde(r.Valor(3)),
                 r.Valor(4).isNull() ? std::nullopt : std::optional<Importe>(Importe::Desde(r.Valor(4))), Importe::Desde(r.Valor(5)),
                 Importe::Desde(r.Valor(6))});
    };
    // Lo vendido, salido por stock y remitido en las planillas del rango.
    const QString facturado = QStringLiteral("SUM(CASE WHEN c.tipooo_c = 'FC' THEN d.cantid_d WHEN c.tipooo_c = 'NC' THEN -d.cantid_d END)");
    // The CASE for the invoiced litres has no ELSE, so a fuel without FC or NC sums only nulls and
    // gives null instead of 0. The first form keeps that null; the second wraps the sum in
    // COALESCE.
    agregar(GetRs(QStringLiteral(
                      "SELECT a.Codigo, a.Nombre, 0, 0, %1, "
                      "COALESCE(SUM(CASE WHEN c.tipooo_c = 'PS' THEN d.cantid_d WHEN c.tipooo_c = 'PE' THEN -d.cantid_d END), 0), "
                      "COALESCE(SUM(CASE WHEN c.tipooo_c = 'RS' THEN d.cantid_d WHEN c.tipooo_c = 'RE' THEN -d.cantid_d END), 0) "
                      "FROM CabFac c INNER JOIN TotFac t ON c.tipooo_c = t.tipooo_t AND c.letraa_c = t.letraa_t AND c.sucurs_c = t.sucurs_t "
                      "AND c.numero_c = t.numero_t AND c.fecemi_c = t.fecemi_t "
                      "INNER JOIN DetFac d ON c.tipooo_c = d.tipooo_d AND c.letraa_c = d.letraa_d AND c.sucurs_c = d.sucurs_d "
                      "AND c.numero_c = d.numero_d AND c.fecemi_c = d.fecemi_d "
                      "INNER JOIN ArticulosFac a ON a.Codigo = d.codart_d AND a.seccionid = ? "
                      "WHERE c.tipooo_c IN ('FC','NC','PS','PE','RS','RE') AND c.seccio_c = ? AND a.LineaArtId = ? AND c.estado_c <> 'B' "
                      "AND c.planillaid_c >= ? AND c.planillaid_c <= ? GROUP BY a.Codigo, a.Nombre")
                      .arg(cadaPlanilla ? QStringLiteral("COALESCE(%1, 0)").arg(facturado) : facturado),
                  {seccion, seccion, linea, primera, ultima}));
    // Los lectores de los surtidores: en la segunda forma cada surtidor de cada planilla es una fila;
    // en la primera, las lecturas de la primera y la última planilla son un conjunto (dos surtidores
    // de un combustible que leen lo mismo cuentan una vez).
    const QString lectores = QStringLiteral("FROM es_estados e INNER JOIN es_surtidores s ON e.surtidorid = s.surtidorid "
                                            "INNER JOIN ArticulosFac a ON a.ArticuloFacId = s.articulofacid ");
    // Here each pump brings the opening and closing of the same planilla, so a jump between one
    // planilla's closing and the next one's opening does not enter the figure. One planilla is
    // left out by its id, taken from the planillaExcluida option.
    if (cadaPlanilla) {
        agregar(GetRs(QStringLiteral("SELECT a.Codigo, a.Nombre, e.estadoi, e.estadof, 0, 0, 0 ") + lectores +
                          QStringLiteral("INNER JOIN es_planillas p ON e.planillaid = p.planillaid "
                                         "WHERE p.planillaid <> ? AND p.nroplanilla >= ? AND p.nroplanilla <= ? "
                                         "AND p.fechaini BETWEEN ? AND ? AND p.estado = 'C' AND p.usuarioid = ?"),
                      {ValorEstacion("planillaExcluida", 3153), primera, ultima, desde, hasta, usuario}));
    } else {
        // The condition is used twice, for the opening of the first planilla and the closing of
        // the last, so user and number are bound twice in that order. MIN settles on one id if
        // several planillas of the user share a number.
        const QString planilla = QStringLiteral("e.planillaid = (SELECT MIN(planillaid) FROM es_planillas WHERE usuarioid = ? AND nroplanilla = ?)");
        agregar(GetRs(QStringLiteral("SELECT a.Codigo, a.Nombre, e.estadoi, 0, 0, 0, 0 ") + lectores + QStringLiteral("WHERE ") + planilla +
                          QStringLiteral(" UNION SELECT a.Codigo, a.Nombre, 0, e.estadof, 0, 0, 0 ") + lectores + QStringLiteral("WHERE ") +
                          planilla,
                      {usuario, primera, usuario, ultima}));
    }
    for (auto it = porCodigo.cbegin(); it != porCodigo.cend(); ++it) {
        Importe salidas, pro, rem;
        // Both start with a value of 0 and lose it at the first row without fac. From then on
        // their tests fail, so a later row cannot bring them back and a partial sum is not shown
        // as a total.
        std::optional<Importe> fac = Importe(), saldo = Importe();
        for (const Fila& f : it.value()) {
            const Importe salio = (f.inicial - f.final_).Centavos();
            salidas += salio;
            pro = (pro + f.pro).Centavos();
            rem = (rem + f.rem).Centavos();
            if (fac && f.fac) fac = (*fac + *f.fac).Centavos();
            else fac.reset();
            // What the vouchers explain less what went out. An opening of 1500 and a closing of
            // 1000 give salidas 500; with 480 invoiced, 10 through stock and 5 remitted, saldo
            // ends at 495 - 500 = -5. It uses the difference of the readings directly, not salio,
            // which has already been through Centavos.
            if (saldo && f.fac) saldo = (f.rem + f.pro + *f.fac - (f.inicial - f.final_) + *saldo).Centavos();
            else saldo.reset();
        }
        // A missing figure becomes an invalid QVariant, which tells it apart from a real 0 in the
        // column.
        const auto valor = [](const std::optional<Importe>& i) { return i ? QVariant::fromValue(*i) : QVariant(); };
        res.AddNew();
        res.Fields(0).SetValue(QString::number(it.key()));
        // front() is valid because a code enters the map only together with a row. If the rows of
        // one code differ in name, the one read first is used.
        res.Fields(1).SetValue(it.value().front().nombre);
        res.Fields(2).SetValue(QVariant::fromValue(salidas));
        res.Fields(3).SetValue(valor(fac));
        res.Fields(4).SetValue(QVariant::fromValue(pro));
        res.Fields(5).SetValue(QVariant::fromValue(rem));
        res.Fields(6).SetValue(valor(saldo));
    }
    // The rows were added one after another, so the cursor goes back to the first for whoever
    // reads the result. An empty recordset has no row to go to.
    if (res.RecordCount() > 0) res.MoveFirst();
    return res;
}

namespace {

// Common body of the two listings; miembro only names the right one in the error's origin. The
// catch also takes the error for a period without closed planillas, whose text is replaced by the
// general one while its number is kept.
void ListarSalidas(clsFacturador& f, const QDate& Fdes, const QDate& Fhas, bool cadaPlanilla, const char* miembro) {
    try {
        Recordset res = f.SalidasCombustible(Fdes, Fhas, cadaPlanilla);
        if (res.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No existen datos para mostrar"), Dialogos::Exclamacion);
            return;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("lblfechahora_543"), FechaHoraEmision());
        srv.AgregarDatosReporte(QStringLiteral("label2_543"), Periodo(Fdes, Fhas));
        srv.ShowReportRS(543, res, true, 1);
    } catch (...) {
        ErrorErp e = Err::Actual();
        throw ErrorErp(e.Number, QStringLiteral("Verifique los datos ingresados"),
                       e.Source + QStringLiteral(" | clsFacturador | ") + QString::fromLatin1(miembro));
    }
}

} // namespace

void clsFacturador::Imprimir_Salidas_Combustible(const QDate& Fdes, const QDate& Fhas) {
    ListarSalidas(*this, Fdes, Fhas, false, "Imprimir_Salidas_Combustible");
}

// Takes the planillas one by one, so a period without closed ones ends in an error, where
// Imprimir_Salidas_Combustible shows the message that there is no data.
void clsFacturador::Imprimir_Salidas_Combustible1(const QDate& Fdes, const QDate& Fhas) {
    ListarSalidas(*this, Fdes, Fhas, true, "Imprimir_Salidas_Combustible1");
}

// The query arrives complete from the caller and runs as it stands, with no bound values, so its
// columns have to be the ones report 528 uses.
void clsFacturador::Imprimir_EstadoSurtidor(const QString& strsql) {
    try {
        Recordset rs = GetRs(strsql);
        if (rs.Eof()) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos. Verifique datos ingresados"), Dialogos::Informacion,
                              QStringLiteral("Advertencia"));
            return;
        }
        clsReportServer srv;
        srv.AgregarDatosReporte(QStringLiteral("fechahora_528"),
                                QStringLiteral("Fesha y hora: ") + Entorno::Ahora().toString(Formato::FechaHoraLarga));
        srv.ShowReportRS(528, rs, true, 1);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador | Imprimir_EstadoSurtidor"))
}

namespace {

// AgregarConsumo writes these columns by index, 0 to 5. The same six serve both forms of the
// listing, and the one that gives totals per concept leaves NOMBRE and MARCA empty.
Recordset ConsumoVacio() {
    Recordset d = Recordset::Nuevo();
    const auto campo = [&d](const char* nombre, int tipo, int largo) {
        d.AgregarCampo(basLecturasCtaCte::CampoEnMemoria(QString::fromLatin1(nombre), tipo, largo));
    };
    campo("CATEGORIA", Ado::adWChar, 100);
    campo("CONCEPTO", Ado::adWChar, 100);
    campo("NOMBRE", Ado::adWChar, 200);
    campo("MARCA", Ado::adWChar, 10);
    campo("CONSUMO", Ado::adCurrency, 8);
    campo("SUMINISTROS", Ado::adCurrency, 8);
    return d;
}

void AgregarConsumo(Recordset& res, const QString& categoria, const QString& concepto, const QString& nombre, const QString& marca,
                    const Importe& consumo, const Importe& suministros) {
    // Solo lo que tiene consumo.
    if (!(consumo > Importe())) return;
    res.AddNew();
    res.Fields(0).SetValue(categoria);
    res.Fields(1).SetValue(concepto);
    res.Fields(2).SetValue(nombre);
    res.Fields(3).SetValue(marca);
    res.Fields(4).SetValue(QVariant::fromValue(consumo));
    res.Fields(5).SetValue(QVariant::fromValue(suministros));
}

} // namespace

// Any day of the month will do: 15/03/2026 gives from 01/03 up to but not including 01/04, so
// readings with a time on the 31st are in. One query runs for each concept of each category, with
// that concept's own condition, so a supply that meets the conditions of two concepts counts in
// both.
Recordset clsFacturador::ConsumoEnergia(bool lecturas, const QDate& mes) {
    const QDate desde(mes.year(), mes.month(), 1);
    const QDate hasta = desde.addMonths(1);
    Recordset res = ConsumoVacio();
    // Las condiciones de los conceptos son de la instalación: todo corre en una transacción que se
    // deshace al terminar (lo que una condición intentara cambiar no queda).
    Transaccion t;
    Recordset categorias = GetRs(QStringLiteral("SELECT categoriaid, nombre FROM sv_categorias WHERE servicioid = 2 AND codigo < 30 ORDER BY codigo"));
    for (; !categorias.Eof(); categorias.MoveNext()) {
        const qint64 categoria = categorias.Valor(0).toLongLong();
        const QString nombreCategoria = categorias.Valor(1).toString().trimmed();
        Recordset conceptos = GetRs(QStringLiteral("SELECT nombre, Formula, Formulalistado FROM sv_conceptos WHERE categoriaid = ?"), {categoria});
        for (; !conceptos.Eof(); conceptos.MoveNext()) {
            const QString concepto = conceptos.Valor(0).toString().trimmed();
            // Formulalistado goes first and Formula stands in when it is blank. With both blank,
            // "1 = 1" lets the whole category through, so the parentheses in the query are never
            // empty.
            QString condicion = conceptos.Valor(2).toString().trimmed();
            if (condicion.isEmpty()) condicion = conceptos.Valor(1).toString().trimmed();
            if (condicion.isEmpty()) condicion = QStringLiteral("1 = 1");
            // With readings there is one row per supply and its client; otherwise one total per
            // concept. In both queries the condition sits in parentheses, so an OR inside it
            // cannot escape the date and category filters. It cannot bring a ? of its own, because
            // the bound values match only those of the fixed text.
            if (lecturas) {
                // Las condiciones nombran las tablas por su nombre: sin alias.
                Recordset r = GetRs(QStringLiteral("SELECT SV_Suministros.suministroid, Clientes.Nombre, SUM(sv_lecturas.consumo * SV_Suministros.CoeficienteM), "
                                                   "COUNT(SV_Suministros.suministroid) FROM sv_lecturas "
                                                   "INNER JOIN SV_Suministros ON sv_lecturas.suministroid = SV_Suministros.suministroid "
                                                   "INNER JOIN Clientes ON Clientes.ClienteId = SV_Suministros.clienteid "
                                                   "WHERE sv_lecturas.FECHA >= ? AND sv_lecturas.FECHA < ? AND (%1) AND SV_Suministros.categoriaid = ? "
                                                   "GROUP BY SV_Suministros.suministroid, Clientes.Nombre ORDER BY SV_Suministros.suministroid")
                                        .arg(condicion),
                                    {desde, hasta, categoria});
                for (; !r.Eof(); r.MoveNext()) {
                    // The mark starts at exactly 2000: a consumption of 2000 gets "**" and one of
                    // 1999 does not.
                    const Importe consumo = Importe::Desde(r.Valor(2));
                    AgregarConsumo(res, nombreCategoria, concepto, r.Valor(1).toString().trimmed(),
                                   consumo >= Importe(2000) ? QStringLiteral("**") : QString(), consumo, Importe::Desde(r.Valor(3)));
                }
            } else {
                // Both texts go in one arg call, so a "%1" inside the condition is not replaced in
                // turn, and the % of '20%' has no digit after it and stays as the LIKE wildcard.
                // The month is bound twice, for the entries and for the readings. Sums without
                // GROUP BY give a single row, so no loop is needed.
                Recordset r = GetRs(QStringLiteral("SELECT SUM(sv_lecturas.consumo * SV_Suministros.CoeficienteM), COUNT(CtaCte.suministroid) FROM CtaCte "
                                                   "INNER JOIN SV_Suministros ON CtaCte.suministroid = SV_Suministros.suministroid "
                                                   "INNER JOIN sv_lecturas ON sv_lecturas.suministroid = SV_Suministros.suministroid "
                                                   "WHERE sv_lecturas.consumo > 0 AND %1 LIKE '20%' AND CtaCte.Fecha >= ? AND CtaCte.Fecha < ? "
                                                   "AND sv_lecturas.FECHA >= ? AND sv_lecturas.FECHA < ? AND (%2) AND SV_Suministros.categoriaid = ?")
                                        .arg(TextoNumero(QStringLiteral("CtaCte.NroAsiento")), condicion),
                                    {desde, hasta, desde, hasta, categoria});
                AgregarConsumo(res, nombreCategoria, concepto, QString(), QString(), Importe::Desde(r.Valor(0)), Importe::Desde(r.Valor(1)));
            }
        }
    }
    // This comes after the loops because categorias and conceptos are still being walked inside
    // them. The rows of res are in memory and outlast the rollback.
    t.Rollback();
    if (res.RecordCount() > 0) res.MoveFirst();
    return res;
}

// Asks which form to print and then a date, of which only the month and year count. A date that
// cannot be read ends with a message, without asking again as PedirFecha does.
void clsFacturador::ImprimirConsumoEnergia() {
    const bool lecturas = Dialogos::Mensaje(PreguntaEnergiaLecturas, Dialogos::Pregunta | Dialogos::SiNo) == Dialogos::RespSi;
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(PreguntaEnergiaFecha);
    if (!r.aceptado) return;
    bool ok = false;
    const QDate fecha = Formato::LeerFecha(r.texto.trimmed(), &ok);
    if (!ok || !fecha.isValid()) {
        Dialogos::Mensaje(QStringLiteral("Fecha no válida."), Dialogos::Critico);
        return;
    }
    Recordset res = ConsumoEnergia(lecturas, fecha);
    if (res.RecordCount() == 0) {
        Dialogos::Mensaje(QStringLiteral("No se encuentran datos. Verifique datos ingresados"), Dialogos::Informacion, QStringLiteral("Advertencia"));
        return;
    }
    // The number picks the report and also completes the name of its label: the form by readings
    // gives 567 and "Label340_567", the other 566 and "Label340_566". The month's name is taken in
    // Spanish whatever the system's language, so March 2026 reads "Período : marzo de 2026".
    const int numero = lecturas ? 567 : 566;
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("Label340_%1").arg(numero), QStringLiteral("Período : ") +
                                                                          QLocale(QLocale::Spanish).monthName(fecha.month()) +
                                                                          QStringLiteral(" de ") + QString::number(fecha.year()));
    srv.ShowReportRS(numero, res, true);
}

// CONSUMO_ENERGIA and COMBUSTIBLE collect no answers beforehand: their methods ask by dialog, and
// the last list declares those questions with the very constants the dialogs use, so both stay
// equal. The other two collect the dates first and pass them by position, from and then to.
ERP_REGISTRAR {
    Palabras::Registrar(QStringLiteral("CONSUMO_ENERGIA"), QStringLiteral("mnuHerramientas"), {},
                        [](const Palabras::Respuestas&) { clsFacturador().ImprimirConsumoEnergia(); },
                        {PreguntaEnergiaLecturas, PreguntaEnergiaFecha});
    Palabras::Registrar(QStringLiteral("COMBUSTIBLE"), QStringLiteral("mnuHerramientas"), {},
                        [](const Palabras::Respuestas&) { clsFacturador().Imprimir_Combustible(); },
                        {PreguntaCombustibleDesde, PreguntaCombustibleHasta});
    Palabras::Registrar(QStringLiteral("SALIDAS_COMBUSTIBLE"), QStringLiteral("mnuHerramientas"),
                        {Palabras::Fecha(QStringLiteral("Fecha desde")), Palabras::Fecha(QStringLiteral("Fecha hasta"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().Imprimir_Salidas_Combustible(r.Fecha(0), r.Fecha(1)); });
    Palabras::Registrar(QStringLiteral("SALIDAS_COMBUSTIBLE1"), QStringLiteral("mnuHerramientas"),
                        {Palabras::Fecha(QStringLiteral("Fecha desde")), Palabras::Fecha(QStringLiteral("Fecha hasta"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().Imprimir_Salidas_Combustible1(r.Fecha(0), r.Fecha(1)); });
}
