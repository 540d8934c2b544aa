// La reimpresión del comprobante de una fila de la cuenta corriente (GetComprobante) y la factura de
// energía de una fila (ImprimirEnergia). Las rutinas de impresión de los otros módulos se buscan por
// nombre; la del comprobante de caja la registra la tesorería (treasury/clsCajasImpresion.cpp).
#include "accounts/clsCtaCte.h"
#include "accounts/basLecturasCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/clsSistema.h"
#include "reports/clsReportServer.h"
#include "ledger/basCajas.h"

using namespace basLecturasCtaCte;

// Shown by ImprimirPorNombre when a name has no routine behind it, so an installation without some
// printing module gets a notice instead of an error.
const QString clsCtaCte::ReimpresionNoDisponible = QStringLiteral("La reimpresión de este comprobante todavía no está disponible");

// The registry is a local static, built on the first call. Whichever source file registers or
// looks up first finds it ready, whatever order the files are initialised in.
RegistroNombres<clsCtaCte::RutinaImpresion>& clsCtaCte::RutinasImpresion() {
    static RegistroNombres<RutinaImpresion> r;
    return r;
}

// Ties two option names read further down to a second name each, and publishes two entry points of
// clsCtaCte in the same registry that the printing routines use. A caller needs only the name and
// a list of arguments, not the class.
ERP_REGISTRAR {
    Opciones::MismaOpcion({QStringLiteral("optReprintPhoneLiquidation"), QStringLiteral("OpcionLiquidacionTelefonos")});
    Opciones::MismaOpcion({QStringLiteral("optReprintInvoiceBySection"), QStringLiteral("FinancieraSecciones")});
    auto& r = clsCtaCte::RutinasImpresion();
    r.Registrar(QStringLiteral("clsCtaCte.GetByKey"), [](const QVariantList& a) {
        // Each call works on its own clsCtaCte, so the row loaded here does not disturb an object
        // the caller may hold.
        clsCtaCte cc;
        return QVariant(cc.GetByKey(a.value(0).toLongLong()));
    });
    r.Registrar(QStringLiteral("clsCtaCte.GetComprobante"), [](const QVariantList& a) {
        clsCtaCte cc;
        const qint64 id = a.value(0).toLongLong();
        // The second argument chooses the lookup: true goes through GetByKey1, false or absent
        // through GetByKey, because value(1) on a short list yields an empty variant that converts
        // to false.
        const bool hallada = a.value(1).toBool() ? cc.GetByKey1(id) : cc.GetByKey(id);
        if (hallada) cc.GetComprobante();
        // The result says whether the row was found, not whether something was printed:
        // GetComprobante returns nothing and can end without printing.
        return QVariant(hallada);
    });
}

namespace {

// Lo que la reimpresión lee de la fila (Null reemplazado: textos vacíos, números 0).
struct FilaReimpresion {
    // Plain copies taken once by GetComprobante, so the searches below can be repeated without
    // touching the current row or handling nulls again.
    qint64 id = 0, asiento = 0, tipo = 0, prefijo = 0, nro = 0, cliente = 0;
    QString letra, detalle;
    QDate fecha;
    int seccion = 0;   // la sección del asiento
};

// Null, and text that is not a number, both end as 0, which the searches below also use to mean
// "no id".
qint64 EnteroReimpresion(const QVariant& v) { return basFunciones::ValorNoNulo(v, QStringLiteral("0")).toLongLong(); }
// Does not trim. Callers trim where they compare or join text; Detalle is deliberately kept as
// stored because it is matched against Nota.
QString TextoReimpresion(const QVariant& v) { return v.isNull() ? QString() : Formato::Texto(v); }

// Corre una rutina de impresión por su nombre; sin rutina, el aviso y nada.
void ImprimirPorNombre(const QString& nombre, const QVariantList& argumentos) {
    // Two different gaps are covered: the name was never registered (null pointer), or it was
    // registered with an empty routine. The routine's own result is dropped, so callers cannot
    // tell whether paper came out.
    const clsCtaCte::RutinaImpresion* f = clsCtaCte::RutinasImpresion().Buscar(nombre);
    if (!f || !*f) {
        Dialogos::Mensaje(clsCtaCte::ReimpresionNoDisponible, Dialogos::Informacion);
        return;
    }
    (*f)(argumentos);
}

// Imprime el comprobante de caja de ese id (con renglones si se pide).
void ImprimirCaja(qint64 movCajaId, bool renglones) {
    // The second argument must stay in this position: the routine receives a bare list and reads
    // it by place, with no check by the compiler.
    ImprimirPorNombre(QStringLiteral("clsCajas.GetComprobante"), {movCajaId, renglones});
}

// El primer MovCajaId que cumple la condición (0 si no hay).
qint64 PrimerMovCaja(const Sql& condicion) {
    // The condition brings its text and its bound values together, so the placeholders and
    // s.valores keep the same order. The lowest MovCajaId wins when several rows match.
    Sql s;
    s(QStringLiteral("SELECT MovCajaId FROM MovCaja WHERE "))(condicion)(QStringLiteral(" ORDER BY MovCajaId") + basConexiones::Limite(1));
    Recordset r = basConexiones::GetRs(s.texto, s.valores);
    // Returning 0 for "none" is what allows the callers to write if (const qint64 id =
    // PrimerMovCaja(...)) and chain one search after another.
    return r.RecordCount() > 0 ? EnteroReimpresion(r.Valor(0)) : 0;
}

// "MovCaja.Fecha del día de la fila".
Sql DiaReimpresion(const QString& columna, const QDate& dia) { return EnPeriodo(columna, dia, dia); }

// El MovCaja del asiento, la parte y la nota igual al detalle (con el día si se da).
Sql AsientoParteNota(const FilaReimpresion& f, bool conDia) {
    // The values must follow the order of the question marks. The three conditions are needed
    // together because one entry can hold several movements, and the note is what tells apart
    // those of the same client.
    Sql s(QStringLiteral("AsientoId = ? AND ClienteId = ? AND Nota = ?"), {f.asiento, f.cliente, f.detalle});
    // The cash branch of GetComprobante searches without the day, the fallback searches with it.
    if (conDia) s(QStringLiteral(" AND "))(DiaReimpresion(QStringLiteral("Fecha"), f.fecha));
    return s;
}

// Las dos secciones de caja de la empresa (leídas de nuevo de Parametros).
bool EsFilaDeCaja(const FilaReimpresion& f) {
    Recordset p = basConexiones::GetRs(QStringLiteral("SELECT MinutaPrefijo, CajaPrefijoAsiento FROM Parametros"));
    // Without a parameters row no section can be recognised as cash, and GetComprobante goes on to
    // the installation cases.
    if (p.RecordCount() == 0) return false;
    // The two parameters are not stored alike: MinutaPrefijo is compared directly as a section,
    // while CajaPrefijoAsiento must first go through SeccionDeAsiento.
    const qint64 minuta = EnteroReimpresion(p.Valor(0));
    const int caja = basCajas::SeccionDeAsiento(EnteroReimpresion(p.Valor(1)));
    return f.seccion == minuta || f.seccion == caja;
}

// La factura de venta hallada: la imprime su rutina según la instalación y el usuario.
void ImprimirFacturaVenta(Recordset& cab) {
    // Trimmed and upper-cased only to compare it with PS and PE below. The printing routines
    // receive tipoOriginal, the value exactly as read from the invoice.
    const QString tipo = TextoReimpresion(cab.Valor(QStringLiteral("tipooo_c"))).trimmed().toUpper();
    const QVariant letra = cab.Valor(QStringLiteral("letraa_c")), sucursal = cab.Valor(QStringLiteral("sucurs_c")),
                   numero = cab.Valor(QStringLiteral("numero_c")), emision = cab.Valor(QStringLiteral("fecemi_c"));
    const QVariant cotizacion = QVariant::fromValue(Importe::Desde(cab.Valor(QStringLiteral("Cotiza_c"))));
    const qint64 seccion = EnteroReimpresion(cab.Valor(QStringLiteral("seccio_c")));
    const QVariant tipoOriginal = cab.Valor(QStringLiteral("tipooo_c"));

    // With this option the invoice itself decides: text in nrocae_c sends it to the electronic
    // routine, a blank one to Imprimir_Financiera. It returns before the PS/PE test and the
    // per-user option, so neither has effect in such an installation.
    if (Opcion(QStringLiteral("optReprintInvoiceBySection"))) {
        if (!TextoReimpresion(cab.Valor(QStringLiteral("nrocae_c"))).trimmed().isEmpty())
            ImprimirPorNombre(QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica"),
                              {tipoOriginal, letra, sucursal, numero, true, 0, 3});
        else
            ImprimirPorNombre(QStringLiteral("clsFacturador.Imprimir_Financiera"),
                              {tipoOriginal, letra, sucursal, numero, emision, cotizacion, seccion});
        return;
    }
    // These two types have their own routine, which takes no letter, and they leave before the
    // electronic option is looked at.
    if (tipo == QLatin1String("PS") || tipo == QLatin1String("PE")) {
        ImprimirPorNombre(QStringLiteral("clsFacturador.Imprimir_ProvInt"), {tipoOriginal, sucursal, numero, emision, true, 0, 0});
        return;
    }
    // La factura electrónica la decide la opción del usuario a cargo de la sección de la factura (la
    // fila "SECCION_USER" de configuser con esa sección); sin uno, la del usuario que ingresó. Se lee
    // solo para esta decisión: las opciones del usuario que ingresó quedan como estaban.
    QString electronica = basFunciones::OpcionUsuario(64);
    // With no system object the base name stays empty and is passed like that to Tabla for both
    // queries.
    const QString baseSistema = HaySistema() ? Sistema().strBaseSistema.trimmed() : QString();
    // In these rows Estado holds the section number as text, hence the conversion of seccion to a
    // string. If several users are assigned to one section, the lowest configuserid decides.
    Recordset usuario = basConexiones::GetRs(
        QStringLiteral("SELECT usuarioid FROM %1 WHERE UPPER(TRIM(nombre)) = 'SECCION_USER' AND TRIM(Estado) = ? ORDER BY configuserid")
                .arg(basConexiones::Tabla(baseSistema, QStringLiteral("configuser"))) +
            basConexiones::Limite(1),
        {QString::number(seccion)});
    if (usuario.RecordCount() > 0) {
        Recordset item = basConexiones::GetRs(
            QStringLiteral("SELECT Estado FROM %1 WHERE usuarioid = ? AND item = 64").arg(basConexiones::Tabla(baseSistema, QStringLiteral("configuser"))),
            {EnteroReimpresion(usuario.Valor(0))});
        // The section user's value replaces the default only if that user has a row for item 64;
        // otherwise the logged-in user's value stands. A row with a null Estado does replace it,
        // with empty text, and so leads to the non-electronic routine.
        if (item.RecordCount() > 0) electronica = TextoReimpresion(item.Valor(0)).trimmed();
    }
    // Only an exact capital S selects the electronic routine; any other value, empty included,
    // prints through Imprimir_Facturas.
    if (electronica == QLatin1String("S"))
        ImprimirPorNombre(QStringLiteral("clsFacturador.Imprimir_Facturas_Electronica"), {tipoOriginal, letra, sucursal, numero, true, 0, 0});
    else
        ImprimirPorNombre(QStringLiteral("clsFacturador.Imprimir_Facturas"),
                          {tipoOriginal, letra, sucursal, numero, emision, cotizacion, 1, 0, true});
}

// Las búsquedas de respaldo.
void RespaldoReimpresion(const FilaReimpresion& f) {
    // This option is a negative: when it is on, the IVA, note and stub searches are all skipped
    // and just the section 88 rule remains.
    if (!Opcion(QStringLiteral("optReprintNoBookSearch"))) {
        Recordset iva = basConexiones::GetRs(
            QStringLiteral("SELECT MovCajaId FROM IVA WHERE TipoComprobanteId = ? AND Prefijo = ? AND Nro = ? AND ClienteId = ? ORDER BY IvaId") +
                basConexiones::Limite(1),
            {f.tipo, f.prefijo, f.nro, f.cliente});
        // Finding the IVA row closes the other searches even when its MovCajaId is null or 0: the
        // else is for a missing row only. In that case control drops to the section 88 rule.
        if (iva.RecordCount() > 0) {
            const qint64 movCaja = EnteroReimpresion(iva.Valor(0));
            if (movCaja != 0) {
                ImprimirCaja(movCaja, false);
                return;
            }
        } else {
            if (const qint64 id = PrimerMovCaja(AsientoParteNota(f, true))) {
                ImprimirCaja(id, false);
                return;
            }
            // Last attempt for stubs: by number instead of by note, and without asking for the
            // client. It needs both the option and a prefix of 40 or more; prefix 39 does not
            // enter.
            if (Opcion(QStringLiteral("optReprintPaymentStub")) && f.prefijo >= 40) {
                Sql s(QStringLiteral("AsientoId = ? AND Prefijo = ? AND Nro = ? AND "), {f.asiento, f.prefijo, f.nro});
                s(DiaReimpresion(QStringLiteral("Fecha"), f.fecha));
                if (const qint64 id = PrimerMovCaja(s)) {
                    ImprimirCaja(id, false);
                    return;
                }
            }
        }
    }
    // Corretaje: un asiento de la sección 88 cuyo comprobante de corretaje no existe es de caja.
    if (f.seccion != 88) return;
    // Counts the brokerage vouchers of the same entry and day. One is enough to stop here, with
    // nothing printed by this function.
    Sql c(QStringLiteral("SELECT COUNT(*) FROM ComprobantesCorredor WHERE NroAsiento = ? AND "), {f.asiento});
    c(DiaReimpresion(QStringLiteral("Fecha"), f.fecha));
    if (EnteroReimpresion(Valor(c)) > 0) return;
    Sql s(QStringLiteral("AsientoId = ? AND "), {f.asiento});
    s(DiaReimpresion(QStringLiteral("Fecha"), f.fecha));
    // The only print with line items in the fallbacks. If no movement appears, the function ends
    // without a notice.
    if (const qint64 id = PrimerMovCaja(s)) ImprimirCaja(id, true);
}

} // namespace

// Tries the possible sources from the most specific to the most general, and the order is part of
// the result: cash sections first, then the sections each installation prints its own way, then
// sales invoice, purchase invoice and cash movement of the entry, and finally RespaldoReimpresion.
// Each return hands over to a single printing path, except the installation cases, which print and
// then also run the fallbacks.
void clsCtaCte::GetComprobante() {
    try {
        // With no current row there is nothing to reprint, and the method leaves silently before
        // any field is read.
        if (fila_.IsNothing() || fila_.Eof() || fila_.Bof()) return;
        FilaReimpresion f;
        f.id = EnteroReimpresion(Campos(QStringLiteral("CtaCteId")));
        f.asiento = EnteroReimpresion(Campos(QStringLiteral("NroAsiento")));
        f.tipo = EnteroReimpresion(Campos(QStringLiteral("TipoComprobanteId")));
        f.prefijo = EnteroReimpresion(Campos(QStringLiteral("Prefijo")));
        f.nro = EnteroReimpresion(Campos(QStringLiteral("Nro")));
        f.cliente = EnteroReimpresion(Campos(QStringLiteral("ClienteId")));
        f.letra = TextoReimpresion(Campos(QStringLiteral("Letra"))).trimmed();
        f.detalle = TextoReimpresion(Campos(QStringLiteral("Detalle")));
        f.fecha = Campos(QStringLiteral("Fecha")).toDate();
        // Whole division, so the remainder (the number within the section) is lost: an entry equal
        // to 20 * AsientosPorSeccion + 7 gives section 20.
        f.seccion = int(f.asiento / basCajas::AsientosPorSeccion);

        // 1. Fila de caja.
        if (EsFilaDeCaja(f)) {
            // First and strictest search: type, prefix, number and day on the movement itself. It
            // is the one search in this branch that prints with line items.
            Sql t1(QStringLiteral("TipoComprobanteId = ? AND Prefijo = ? AND Nro = ? AND "), {f.tipo, f.prefijo, f.nro});
            t1(DiaReimpresion(QStringLiteral("Fecha"), f.fecha));
            if (const qint64 id = PrimerMovCaja(t1)) return ImprimirCaja(id, true);
            // Second search, through the IVA book, by its load date FCarga instead of the movement
            // date. The subquery is limited to one row because it is compared with =; if it finds
            // none it yields null and no movement matches.
            Sql t2(QStringLiteral("MovCajaId = (SELECT MovCajaId FROM IVA WHERE TipoComprobanteId = ? AND Prefijo = ? AND Nro = ? AND "),
                   {f.tipo, f.prefijo, f.nro});
            t2(DiaReimpresion(QStringLiteral("FCarga"), f.fecha))(QStringLiteral(" ORDER BY IvaId") + basConexiones::Limite(1) + QStringLiteral(")"));
            if (const qint64 id = PrimerMovCaja(t2)) return ImprimirCaja(id, false);
            // Third search, by note, with no day, so it also finds a movement of the same entry
            // dated on another day.
            if (const qint64 id = PrimerMovCaja(AsientoParteNota(f, false))) return ImprimirCaja(id, false);
            // Still useful after t2 failed: the IVA search there asks for the client but not for
            // the load date, so it can find rows that t2 left out.
            return RespaldoReimpresion(f);
        }

        // 2. Los casos de cada instalación.
        const bool talon = Opcion(QStringLiteral("optReprintPaymentStub"));
        const bool energia = Opcion(QStringLiteral("optReprintEnergyBill"));
        // Must stay ahead of the energy case, since 20 lies between 10 and 21: with both options
        // on, a section 20 row prints the stub and never reaches ImprimirEnergia.
        if (talon && ((f.seccion >= 10 && f.seccion <= 21) || f.seccion == 56 || f.seccion == 60)) {
            ImprimirPorNombre(QStringLiteral("clsFacturador.Imprimir_Talon"), {f.id, Formato::Fecha(f.fecha)});
            return RespaldoReimpresion(f);
        }
        // Reached with section 20 only when the stub option is off.
        if (energia && f.seccion == 20) {
            ImprimirEnergia(f.id, f.fecha);
            return RespaldoReimpresion(f);
        }
        if (Opcion(QStringLiteral("optReprintPhoneLiquidation")) && f.seccion == 50) {
            ImprimirPorNombre(QStringLiteral("ClsLiquidacionTelefonos.ImprimirLiquidacion"),
                              {Campos(QStringLiteral("Letra")), f.prefijo, f.nro, f.nro});
            return RespaldoReimpresion(f);
        }
        // Section 80 has no routine of its own here. It goes directly to the fallbacks so that the
        // invoice searches below are not tried for it.
        if (energia && f.seccion == 80) return RespaldoReimpresion(f);

        // 3. Factura de venta, de compra o comprobante de caja del asiento.
        Sql s1(QStringLiteral("SELECT * FROM CabFac WHERE letraa_c = ? AND sucurs_c = ? AND numero_c = ? AND codcli_c = ? AND "),
               {f.letra, f.prefijo, f.nro, f.cliente});
        // Letter, branch, number, client and day can still match invoices of different types; the
        // order by tipooo_c makes the choice repeatable.
        s1(DiaReimpresion(QStringLiteral("fecemi_c"), f.fecha))(QStringLiteral(" ORDER BY tipooo_c") + basConexiones::Limite(1));
        Recordset cab = basConexiones::GetRs(s1.texto, s1.valores);
        if (cab.RecordCount() > 0) return ImprimirFacturaVenta(cab);

        // Unlike the sales search, this one asks for the voucher type and not for the date.
        Recordset compra = basConexiones::GetRs(
            QStringLiteral("SELECT * FROM cabfacp WHERE letraa_cp = ? AND sucurs_cp = ? AND numero_cp = ? AND codcli_cp = ? AND tipcom_cp = ? "
                           "ORDER BY tipooo_cp") +
                basConexiones::Limite(1),
            {f.letra, f.prefijo, f.nro, f.cliente, f.tipo});
        if (compra.RecordCount() > 0) {
            auto c = [&compra](const char* columna) { return compra.Valor(QString::fromLatin1(columna)); };
            return ImprimirPorNombre(QStringLiteral("clsFacturador.Imprimir_Compras"),
                                     {c("tipooo_cp"), c("letraa_cp"), c("sucurs_cp"), c("numero_cp"), c("fecemi_cp"), c("codcli_cp"),
                                      QVariant::fromValue(Importe::Desde(c("cotiza_cp"))), QStringLiteral("0"), QStringLiteral("0"), false});
        }

        // No number is asked for here: any movement of the client in that entry and day serves,
        // and the lowest id is printed with its line items.
        Sql s3(QStringLiteral("AsientoId = ? AND ClienteId = ? AND "), {f.asiento, f.cliente});
        s3(DiaReimpresion(QStringLiteral("Fecha"), f.fecha));
        if (const qint64 id = PrimerMovCaja(s3)) return ImprimirCaja(id, true);
        RespaldoReimpresion(f);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .GetComprobante"))
}

// ---- factura de energía

namespace {

// Indexed by month minus one, so the order is fixed and the caller must have a valid date before
// using it.
const char* const MesesEnergia[] = {"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO",
                                    "JULIO", "AGOSTO", "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};

InfoCampo CampoEnergia(const char* nombre, Ado::TipoCampo tipo, int tamano = 0) {
    InfoCampo i;
    i.Name = QString::fromLatin1(nombre);
    i.Type = tipo;
    i.DefinedSize = tamano;
    // The report recordset has no table behind it to supply a numeric format, so it is set here:
    // 18 digits, 4 of them decimals. tamano matters for the text columns.
    if (tipo == Ado::adNumeric) {
        i.Precision = 18;
        i.NumericScale = 4;
    }
    return i;
}

// Los kWh facturables de una lectura: el mínimo de la categoría si se consumió menos, menos los
// bonificados (nunca negativos), por el coeficiente del medidor.
Importe KwhFacturados(const Importe& consumo, const Importe& minimo, const Importe& bonificados, const Importe& coeficiente) {
    // With consumption 80, minimum 100, bonus 30 and coefficient 2: 80 is raised to 100, less 30
    // leaves 70, times 2 gives 140. With consumption 20, minimum 20 and bonus 50 the result would
    // be -30 and is cut to 0 before multiplying.
    Importe kwh = (consumo < minimo ? minimo : consumo) - bonificados;
    if (kwh < Importe()) kwh = Importe();
    return kwh * coeficiente;
}

} // namespace

// Builds the rows the energy report prints, one for each reading of the supply in the month of
// DteFecha. It only reads and assembles; ImprimirEnergia decides what to do with an empty result.
Recordset clsCtaCte::FilasEnergia(qint64 CtacteId, const QDate& DteFecha) {
    try {
        const QDate mes(DteFecha.year(), DteFecha.month(), 1);
        Sql s;
        // All the joins are inner: a row without suministroid, or whose supply lacks client,
        // category or readings in the month, disappears from the result.
        s(QStringLiteral(
              "SELECT F.NroAsiento AS nroasiento, B.suministroid AS suministroid, D.NroCtaCte AS nroctacte, D.Nombre AS cliente, "
              "D.Calle AS calle, D.Nro AS nrocalle, D.Piso AS piso, D.Dpto AS dpto, B.direccion AS direccion_sum, D.CodPostal AS codpostal, "
              "D.Localidad AS localidad, D.CUIT AS cuit, B.afipletra AS afipletra, F.Nro AS nroFac, F.Prefijo AS prefijo, "
              "F.TipoComprobanteId AS tipocomprobanteid, F.Letra AS LETRA, F.periodo AS periodo, B.ruta AS ruta, B.codigo AS codigo, "
              "B.orden AS orden, B.medidorid AS medidorid, F.Fvto AS fvto, F.Fecha AS fecha, E.nombre AS categoria, "
              "E.categoriaid AS Categoriaid, F.Importe AS importe, C.consumo AS consumo, C.lecanterior AS lecanterior, "
              "C.lecactual AS lecactual, E.ConsumoMinimo AS consumominimo, C.fechalectura AS fechalectura, "
              "C.fechalecturaanterior AS fechalecturaanterior, E.KWHBonificados AS KWHBonificados, B.coeficientem AS coeficientem "
              "FROM SV_Suministros B JOIN sv_lecturas C ON C.suministroid = B.suministroid JOIN Clientes D ON D.ClienteId = B.clienteid "
              "JOIN sv_categorias E ON E.categoriaid = B.categoriaid JOIN CtaCte F ON F.suministroid = B.suministroid "
              "WHERE F.CtaCteId = ? AND "),
          {CtacteId});
        // The month is taken whole, whatever the day received: 15/02/2024 gives from 01/02/2024 to
        // 29/02/2024. Going to the next month and back one day avoids handling month lengths.
        s(EnPeriodo(QStringLiteral("C.FECHA"), mes, mes.addMonths(1).addDays(-1)));
        s(QStringLiteral(" ORDER BY C.fechalectura DESC, B.ruta, B.orden"));
        Recordset leido = Leer(s.texto, s.valores);

        // Las columnas armadas (domicilio, localidad, condición, período, kWh) en un recordset propio.
        Recordset rs = Recordset::Nuevo();
        // Columns copied unchanged must carry the same name as in the query, because the loop
        // below uses one name to read and to write. Query columns such as calle, piso, codpostal
        // or afipletra are absent here: they only feed the assembled ones.
        const std::vector<InfoCampo> campos = {
            CampoEnergia("nroasiento", Ado::adInteger), CampoEnergia("suministroid", Ado::adInteger),
            CampoEnergia("nroctacte", Ado::adInteger), CampoEnergia("cliente", Ado::adVarWChar, 100),
            CampoEnergia("direccion", Ado::adVarWChar, 200), CampoEnergia("direccion_sum", Ado::adVarWChar, 100),
            CampoEnergia("localidad", Ado::adVarWChar, 200), CampoEnergia("cuit", Ado::adVarWChar, 20),
            CampoEnergia("afipresponsable", Ado::adVarWChar, 30), CampoEnergia("nroFac", Ado::adInteger),
            CampoEnergia("prefijo", Ado::adInteger), CampoEnergia("tipocomprobanteid", Ado::adInteger),
            CampoEnergia("LETRA", Ado::adVarWChar, 2), CampoEnergia("periodo", Ado::adVarWChar, 20),
            CampoEnergia("periodo1", Ado::adDBTimeStamp), CampoEnergia("ruta", Ado::adVarWChar, 20),
            CampoEnergia("codigo", Ado::adVarWChar, 20), CampoEnergia("orden", Ado::adInteger),
            CampoEnergia("medidorid", Ado::adVarWChar, 20), CampoEnergia("fvto", Ado::adDBTimeStamp),
            CampoEnergia("fecha", Ado::adDBTimeStamp), CampoEnergia("categoria", Ado::adVarWChar, 100),
            CampoEnergia("Categoriaid", Ado::adInteger), CampoEnergia("importe", Ado::adNumeric),
            CampoEnergia("consumo", Ado::adNumeric), CampoEnergia("lecanterior", Ado::adNumeric),
            CampoEnergia("lecactual", Ado::adNumeric), CampoEnergia("consumominimo", Ado::adNumeric),
            CampoEnergia("fechalectura", Ado::adDBTimeStamp), CampoEnergia("fechalecturaanterior", Ado::adDBTimeStamp),
            CampoEnergia("KWHBonificados", Ado::adNumeric), CampoEnergia("coeficientem", Ado::adNumeric),
            CampoEnergia("KWHFact", Ado::adNumeric)};
        for (const InfoCampo& c : campos) rs.AgregarCampo(c);

        for (leido.MoveFirst(); leido.RecordCount() > 0 && !leido.Eof(); leido.MoveNext()) {
            auto v = [&leido](const char* c) { return leido.Valor(QString::fromLatin1(c)); };
            auto texto = [&v](const char* c) { return TextoReimpresion(v(c)).trimmed(); };
            QStringList domicilio{texto("calle")};
            // A house number of 0 or null is left out instead of being printed as 0.
            if (EnteroReimpresion(v("nrocalle")) != 0) domicilio << texto("nrocalle");
            domicilio << texto("piso") << texto("dpto");
            // Drops the empty parts before joining, so no double spaces remain: "Calle 9", 450, no
            // floor and "B" give "Calle 9 450 B".
            domicilio.removeAll(QString());
            const QString letra = texto("afipletra").toUpper();
            const QDate periodo = v("periodo").toDate();
            rs.AddNew();
            auto poner = [&rs](const char* c, const QVariant& valor) { rs.Fields(QString::fromLatin1(c)).SetValue(valor); };
            // A new column that needs no change has to be added in three places: the query, campos
            // and this list.
            for (const char* c : {"nroasiento", "suministroid", "nroctacte", "cliente", "direccion_sum", "cuit", "nroFac", "prefijo",
                                  "tipocomprobanteid", "LETRA", "ruta", "codigo", "orden", "medidorid", "fvto", "fecha", "categoria",
                                  "Categoriaid", "importe", "consumo", "lecanterior", "lecactual", "consumominimo", "fechalectura",
                                  "fechalecturaanterior", "KWHBonificados", "coeficientem"})
                poner(c, v(c));
            poner("direccion", domicilio.join(QLatin1Char(' ')));
            poner("localidad", texto("codpostal") + QStringLiteral(" - ") + texto("localidad"));
            poner("afipresponsable", letra == QLatin1String("RI") || letra == QLatin1String("I") ? QStringLiteral("RESPONSABLE INSCRIPTO")
                                                                                                   : QStringLiteral("CONSUMIDOR FINAL"));
            // An invalid date has month 0, which would index before the start of MesesEnergia.
            // Without a valid period both columns are left unassigned.
            if (periodo.isValid()) {
                poner("periodo", QStringLiteral("%1/%2").arg(QString::fromLatin1(MesesEnergia[periodo.month() - 1])).arg(periodo.year()));
                // The same period as a date, set to the first day at midnight: 15/03/2024 gives
                // "MARZO/2024" in periodo and 01/03/2024 00:00 here.
                poner("periodo1", QDateTime(QDate(periodo.year(), periodo.month(), 1), QTime(0, 0)));
            }
            poner("KWHFact", QVariant::fromValue(KwhFacturados(Importe::Desde(v("consumo")), Importe::Desde(v("consumominimo")),
                                                               Importe::Desde(v("KWHBonificados")), Importe::Desde(v("coeficientem")))));
        }
        // Adding rows leaves the cursor on the last one, so it goes back to the start for whoever
        // reads the result. The check avoids moving within an empty recordset.
        if (rs.RecordCount() > 0) rs.MoveFirst();
        return rs;
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .ImprimirEnergia"))
}

// Called from GetComprobante for section 20. Being a method with its own messages, it can also end
// with a notice and no report, and the caller is not told.
void clsCtaCte::ImprimirEnergia(qint64 CtacteId, const QDate& DteFecha) {
    try {
        Recordset rs = FilasEnergia(CtacteId, DteFecha);
        // Checked before the letterhead question, so the user is not asked about a bill that
        // cannot be printed.
        if (rs.RecordCount() == 0) {
            Dialogos::Mensaje(QStringLiteral("No se encuentran datos"), Dialogos::Informacion, QStringLiteral("Advertencia"));
            return;
        }
        // The answer does not change the data, only which of the two report numbers receives the
        // same rows; both must therefore accept the columns that FilasEnergia defines.
        const bool membrete = Dialogos::Mensaje(QStringLiteral("Imprime con membrete?"), Dialogos::SiNo + Dialogos::Pregunta) == Dialogos::RespSi;
        clsReportServer srv;
        srv.ShowReportRS(membrete ? 551 : 547, rs, true, 1);
    }
    ERP_RELANZAR(QStringLiteral("clsCtaCte | .ImprimirEnergia"))
}
