/*
 * Builds journal entries line by line in memory, saves them as one batch and later changes or
 * voids lines that are already stored. GrabarAsientos drives the first part: mark 1 opens lote_
 * and settles the number, AgregarRenglon adds each line, and mark 2 hands over to CerrarAsiento,
 * which balances and writes. The batch, the current number and the account codes already read are
 * kept in the object between those calls, so one object builds one entry at a time. Numbering and
 * later changes both depend on the closing dates, which ValidarFechaAbierta enforces.
 */
#include "clsContabilidad.h"
#include "ledger/basLibros.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basNumeracion.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include <QRegularExpression>

using namespace basConexiones;

namespace {

constexpr qint64 AsientosPorSeccion = 1000000;   // NroAsiento = sección y seis cifras de secuencia
constexpr int LargoNota = 50;
// Limits the text kept after the prefix, not the whole result: with a four-letter abbreviation
// such as "REC ", blank included, the concept can reach 104 characters.
constexpr int LargoConceptoAcortado = 100;
constexpr int CuentasSueltasConta = 8;   // cuentas de un asiento que se leen de a una
// Lo más que mueve a un importe su redondeo a centavos.
constexpr Importe MedioCentavoConta = Importe::DesdeDiezmilesimos(50);

// Table and column names cannot be bound as values and are inserted into the SQL text, so they are
// limited to plain identifiers: a letter or underscore first, then up to 62 letters, digits or
// underscores.
void exigirNombreConta(const QString& nombre, const QString& que) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    if (!re.match(nombre).hasMatch())
        throw ErrorErp(Err::FallaGeneral, QStringLiteral("Nombre de %1 inválido: \"%2\"").arg(que, nombre));
}

// Los conceptos de tesorería se guardan con el tipo de comprobante abreviado.
void AcortarConceptoConta(QString& concepto) {
    static const struct {
        const char* prefijo;
        const char* abreviatura;
        int desde;   // posición (desde 0) donde sigue el texto que se conserva
    } abreviaturas[] = {{"ORDEN DE PAGO", "OP ", 13}, {"MINUTA", "MTA ", 7}, {"RECIBO", "REC ", 7}};
    for (const auto& a : abreviaturas) {
        // The match is case-sensitive and tied to the start of the text. "RECIBO 0003-45" becomes
        // "REC 0003-45", which no longer matches, so the same variable can be passed for the next
        // line without being cut again.
        if (concepto.startsWith(QLatin1String(a.prefijo))) {
            concepto = QLatin1String(a.abreviatura) + concepto.mid(a.desde, LargoConceptoAcortado);
            return;
        }
    }
}

// La base de contabilidad del sistema ("" o "0" = la de la empresa).
QString BaseContabilidadConta() {
    const QString b = Sistema().strBaseContabilidad.trimmed();
    return b == QLatin1String("0") ? QString() : b;
}

// Los renglones del asiento que cambian AnularAsiento y ModificarAsiento, leídos en la transacción
// abierta: los posteriores al cierre de balance (el número vuelve a empezar después de cada cierre;
// un renglón anterior con el mismo número es de otro asiento, de un ejercicio cerrado). Un número
// que solo tiene renglones cerrados se rechaza como en ModificaDatos ("La contabilidad esta
// cerrada..."), y también uno con renglones anteriores al cierre de IVA (salvo NoFechaIva).
Recordset RenglonesAbiertosConta(const clsContabilidad& conta, qint64 nro) {
    const QDate cierre = basLibros::FechaParametro(QStringLiteral("FCierreBalance"));
    QString sql = QStringLiteral("SELECT * FROM Asientos WHERE NroAsiento = ?");
    Valores valores{nro};
    if (cierre.isValid()) {
        // Lines without a date are kept as open ones. With a closing on 31 December, the bound is
        // 1 January at 00:00, so a line stamped at noon on the closing day stays out.
        sql += QStringLiteral(" AND (Fecha IS NULL OR Fecha >= ?)");
        valores << QDateTime(cierre.addDays(1), QTime(0, 0));
    }
    Recordset rs = GetRsT(sql, valores);
    if (rs.Eof() && cierre.isValid()) {
        Recordset cerrado =
            GetRsT(QStringLiteral("SELECT Fecha FROM Asientos WHERE NroAsiento = ? AND Fecha IS NOT NULL") + Limite(1), {nro});
        // A line found here is dated on or before the closing, so this call throws. If the number
        // has no lines at all, the empty set is returned and the callers finish without changing
        // anything.
        if (!cerrado.Eof()) conta.ValidarFechaAbierta(cerrado.Valor(0).toDateTime());
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        const QVariant fecha = rs.Valor(QStringLiteral("Fecha"));
        // Null dates are skipped because ValidarFechaAbierta rejects a missing date, which would
        // block entries that the query accepted on purpose.
        if (!fecha.isNull()) conta.ValidarFechaAbierta(fecha.toDateTime());
    }
    // The check left the cursor at the end, and the callers test Eof to decide whether there is
    // anything to change.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

} // namespace

// Typed dates are taken directly and texts are tried in two steps: first the reader in Formato,
// then the first ten characters as ISO, so "2024-03-05 10:00" can still give 5 March 2024. Text
// that fits neither gives an invalid date, not an exception.
QDate clsContabilidad::FechaDe(const QVariant& v) {
    if (v.isNull()) return QDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    const QString texto = v.toString().trimmed();
    if (texto.isEmpty()) return QDate();
    bool ok = false;
    const QDate d = Formato::LeerFechaInicial(texto, &ok);
    if (ok) return d;
    return QDate::fromString(texto.left(10), Qt::ISODate);
}

QDate clsContabilidad::FechaParametro(const QString& campo) { return basLibros::FechaParametro(campo); }

// 30 December 1899 is day zero of OLE Automation dates, so a bare time of 12:00 arrives as this
// date and time.
QDateTime clsContabilidad::SinVencimiento() { return QDateTime(QDate(1899, 12, 30), QTime(12, 0)); }

bool clsContabilidad::EsSinVencimiento(const QDateTime& d) {
    return !d.isValid() || (d.date() == QDate(1899, 12, 30) && d.time() == QTime(12, 0));
}

bool clsContabilidad::SeccionPorEjercicio(int seccion) {
    return seccion == 88 || seccion == 40 || seccion == 50 || seccion == 51;
}

// Throws for a closed date and returns quietly for an open one. With FechaIVA on 1 March, 28
// February is rejected and 1 March passes; with FCierreBalance on 31 December, that day is
// rejected and 1 January passes. NoFechaIva lifts just the first of these limits, and a parameter
// without a valid date imposes none.
void clsContabilidad::ValidarFechaAbierta(const QDateTime& dtFecha) const {
    if (!dtFecha.isValid())
        throw ErrorErp::Negocio(QStringLiteral("Falta la fecha del asiento."));
    const QDate dia = dtFecha.date();
    auto cerrada = [](const QDate& cierre) {
        return ErrorErp::Negocio(QStringLiteral("La contabilidad esta cerrada al ") + Formato::Fecha(cierre) +
                                     QStringLiteral(". No se podrán ingresar movimientos anteriores a esta fecha"),
                                 QStringLiteral("Contabilidad Cerrada"));
    };
    if (!NoFechaIva) {
        const QDate iva = basLibros::FechaParametro(QStringLiteral("FechaIVA"));
        if (iva.isValid() && dia < iva) throw cerrada(iva);
    }
    // El día del cierre también está cerrado: la numeración cuenta solo lo posterior al cierre,
    // y un renglón de ese día repetiría el número del asiento siguiente.
    const QDate cierre = basLibros::FechaParametro(QStringLiteral("FCierreBalance"));
    if (cierre.isValid() && dia <= cierre) throw cerrada(cierre);
}

std::optional<qint64> clsContabilidad::MayorDeSeccion(int seccion, const QDate& fecha, bool partirEnInicio) {
    try {
        const QDate cierre = basLibros::FechaParametro(QStringLiteral("FCierreBalance"));
        // An invalid start date switches off both conditions on FIniBalance below, leaving the
        // whole stretch after the closing as a single series.
        const QDate inicio = partirEnInicio ? basLibros::FechaParametro(QStringLiteral("FIniBalance")) : QDate();
        // Las fechas se comparan con el día a las 00:00 (un renglón del cierre a las 12:00 es
        // posterior al cierre).
        QStringList condiciones;
        Valores valores;
        // With a closing on 31 December and FIniBalance on 1 July, a date of 15 August looks at
        // lines from 1 July on, while 10 March looks at those after 31 December and before 1 July.
        // Each part therefore has its own highest number.
        if (inicio.isValid() && fecha.isValid() && fecha >= inicio) {
            condiciones << QStringLiteral("Fecha >= ?");
            valores << inicio;
        } else {
            if (cierre.isValid()) {
                condiciones << QStringLiteral("Fecha > ?");
                valores << cierre;
            }
            if (inicio.isValid()) {
                condiciones << QStringLiteral("Fecha < ?");
                valores << inicio;
            }
        }
        // Section 12 covers 12000000 to 12999999. The cast makes the product 64 bits wide.
        const qint64 desde = qint64(seccion) * AsientosPorSeccion;
        return basNumeracion::MayorEnRango(QStringLiteral("Asientos"), QStringLiteral("NroAsiento"), desde,
                                           desde + AsientosPorSeccion - 1, condiciones.join(QStringLiteral(" AND ")), valores);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.MayorDeSeccion"))
}

// If the highest number in section 12 is 12000045 the result is 12000046; with no lines in the
// range it is 12000001. Nothing is reserved here: the number is taken once the lines are written.
qint64 clsContabilidad::SiguienteDeSeccion(int seccion, const QDate& fecha, bool partirEnInicio) {
    const std::optional<qint64> mayor = MayorDeSeccion(seccion, fecha, partirEnInicio);
    return mayor ? *mayor + 1 : qint64(seccion) * AsientosPorSeccion + 1;
}

qint64 clsContabilidad::NumerarAsiento(int intSeccion, const QDateTime& dtFecha) {
    try {
        // Both conditions are needed to split the series: the option must be on and the section
        // must be one of those numbered by part of the year.
        const bool partir = Opcion(QStringLiteral("InstNumeracionPorEjercicio")) && SeccionPorEjercicio(intSeccion);
        return SiguienteDeSeccion(intSeccion, dtFecha.date(), partir);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.NumerarAsiento"))
}

qint64 clsContabilidad::GrabarAsientos(const QString& strTabla, const QString& strCampoId, qint64 lngCampoId,
                                       qint64& lngCuentaContableId, bool blnDebeHaber, const Importe& sngImporte,
                                       QString& strConcepto, const QDateTime& dtFecha, int intPrincipioFin,
                                       const QString& strBase, const QString& strCampoCuentaContable,
                                       qint64 lngClienteid, qint64 NroAsiento, const QString& strNota,
                                       const Importe& sngDebeEsp, const Importe& sngHaberEsp, const QDateTime& dteFvto,
                                       int EstId, int LoteId, const Importe& sngCotizacion) {
    try {
        // The date is checked before any state is touched, so a rejected line leaves the batch
        // being built as it was.
        ValidarFechaAbierta(dtFecha);

        // abierto_ stays false until the number is settled. If numbering fails, the lines that
        // follow are refused instead of being added to a half-started entry.
        if (intPrincipioFin == 1) {
            // Primer renglón: lote nuevo en la transacción de quien llama y número del asiento.
            abierto_ = false;
            // The code cache lasts for one entry, so changes made to the chart of accounts between
            // entries are picked up.
            codigos_.clear();
            planLeido_ = false;
            // The condition matches no rows; the query is there to give an empty batch with the
            // columns of Asientos, to which AgregarRenglon adds.
            lote_ = GetRsT(QStringLiteral("SELECT * FROM Asientos WHERE 1 = 0"));
            if (NroAsiento != 0) {
                nroAsiento_ = NroAsiento;
            } else {
                bool ok = false;
                // An empty or non-numeric section fails the conversion and is rejected, so it
                // cannot slip through as section 0.
                const int seccion = Sistema().intSeccion.trimmed().toInt(&ok);
                if (!ok || seccion < 0 || seccion > 99)
                    throw ErrorErp::Negocio(QStringLiteral("La sección para numerar el asiento no es válida (\"%1\"): "
                                                           "tiene que ser un número de 0 a 99.")
                                                .arg(Sistema().intSeccion));
                nroAsiento_ = NumerarAsiento(seccion, dtFecha);
            }
            abierto_ = true;
        } else {
            if (!abierto_ || lote_.IsNothing())
                throw ErrorErp(Err::ObjetoNoEstablecido,
                               QStringLiteral("El asiento no está empezado: su primer renglón lleva la marca 1."));
            // A number given on a later line applies from that line on; lines already in the batch
            // keep the one they were added with.
            if (NroAsiento != 0) nroAsiento_ = NroAsiento;
        }

        // The account found is written back to the caller's variable, so passing the same variable
        // again skips the lookup unless it is still 0.
        if (lngCuentaContableId == 0)
            lngCuentaContableId = GetCuentaContable(strTabla, strCampoId, lngCampoId, strBase, strCampoCuentaContable);

        AgregarRenglon(lngCuentaContableId, blnDebeHaber, sngImporte, strConcepto, dtFecha, lngClienteid, strNota,
                       sngDebeEsp, sngHaberEsp, dteFvto, EstId, LoteId, sngCotizacion);

        // Closing comes after the line is added, because the last line has to be part of the
        // totals and is the one that takes the rounding difference.
        if (intPrincipioFin == 2) CerrarAsiento();
        return nroAsiento_;
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.GrabarAsientos"))
}

// Reads the account from the given row. A row that does not exist is an error, while a null
// account comes back as 0, which CodigoCuenta then has to find in the chart of accounts.
qint64 clsContabilidad::GetCuentaContable(const QString& strTabla, const QString& strCampoId, qint64 lngCampoId,
                                          const QString& strBase, const QString& strCampoCuentaContable) {
    const QString columna = strCampoCuentaContable.trimmed().isEmpty() ? QStringLiteral("CuentaContableId")
                                                                        : strCampoCuentaContable.trimmed();
    exigirNombreConta(strTabla.trimmed(), QStringLiteral("tabla"));
    exigirNombreConta(strCampoId.trimmed(), QStringLiteral("columna"));
    exigirNombreConta(columna, QStringLiteral("columna"));
    // Consulta aparte en su base: la transacción de quien llama sigue como estaba.
    Recordset rs = GetRs(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(columna, strTabla.trimmed(), strCampoId.trimmed()),
                         {lngCampoId}, false, strBase.trimmed());
    if (rs.Eof())
        throw ErrorErp::Negocio(QStringLiteral("No se encontró la cuenta contable del renglón: %1 no tiene la fila %2 = %3.")
                                    .arg(strTabla.trimmed(), strCampoId.trimmed())
                                    .arg(lngCampoId));
    return rs.Valor(0).isNull() ? 0 : rs.Valor(0).toLongLong();
}

// Looks in the cache first, then in the database, and throws if the account does not exist, so a
// line cannot be added with an unknown account. A null code is turned into empty text.
QString clsContabilidad::CodigoCuenta(qint64 cuenta) {
    auto it = codigos_.constFind(cuenta);
    if (it != codigos_.constEnd()) return *it;
    const auto vacioSiNulo = [](const QVariant& v) { return v.isNull() ? QString(QLatin1String("")) : v.toString(); };
    // Un asiento de muchas cuentas distintas lee el plan entero una vez (una consulta) en lugar
    // de una consulta por cuenta; los chicos leen solo sus cuentas.
    if (!planLeido_ && codigos_.size() >= CuentasSueltasConta) {
        Recordset plan = GetRsT(QStringLiteral("SELECT CuentaContableId, Codigo FROM PlanCuentas"));
        for (; !plan.Eof(); plan.MoveNext()) codigos_.insert(plan.Valor(0).toLongLong(), vacioSiNulo(plan.Valor(1)));
        planLeido_ = true;
        it = codigos_.constFind(cuenta);
        if (it != codigos_.constEnd()) return *it;
    }
    // Once the whole chart is loaded, an account missing from the cache does not exist, so no
    // further query is made. The test below checks planLeido_ first and so does not touch the
    // empty recordset.
    Recordset rs = planLeido_ ? Recordset()
                              : GetRsT(QStringLiteral("SELECT Codigo FROM PlanCuentas WHERE CuentaContableId = ?"), {cuenta});
    if (planLeido_ || rs.Eof())
        throw ErrorErp::Negocio(QStringLiteral("La cuenta contable %1 no existe en el plan de cuentas.").arg(cuenta));
    const QString codigo = vacioSiNulo(rs.Valor(0));
    codigos_.insert(cuenta, codigo);
    return codigo;
}

bool clsContabilidad::ConCostos() const {
    return Sistema().Campos(QStringLiteral("ContabilidadCostos")).toInt() == 1 || Opcion(QStringLiteral("InstContabilidadCostos"));
}

void clsContabilidad::AgregarRenglon(qint64 cuenta, bool debe, const Importe& importe, QString& concepto,
                                     const QDateTime& fecha, qint64 clienteId, const QString& nota,
                                     const Importe& debeEsp, const Importe& haberEsp, const QDateTime& fvto,
                                     int estId, int loteId, const Importe& cotizacion) {
    // The code is looked up before AddNew, so an unknown account throws without leaving a
    // half-filled row in the batch.
    const QString codigo = CodigoCuenta(cuenta);
    // Halves go to the even cent: 2.345 becomes 2.34 and 2.355 becomes 2.36. The differences this
    // creates are settled in CerrarAsiento.
    const Importe redondeado = importe.CentavosPar();
    AcortarConceptoConta(concepto);

    lote_.AddNew();
    lote_("NroAsiento") = nroAsiento_;
    lote_("CuentaContableId") = cuenta;
    lote_("ClienteId") = clienteId;
    lote_("Codigo") = codigo;
    // One side takes the amount and the other an explicit zero, not a null. CerrarAsiento adds up
    // both columns and reads Debe to find which side the last line is on.
    lote_("Debe") = QVariant::fromValue(debe ? redondeado : Importe());
    lote_("Haber") = QVariant::fromValue(debe ? Importe() : redondeado);
    lote_("Concepto") = concepto.isNull() ? QString(QLatin1String("")) : concepto;
    lote_("NotaExplicativa") = nota.isNull() ? QString(QLatin1String("")) : nota.left(LargoNota);
    lote_("Fecha") = fecha;
    lote_("DebeEsp") = QVariant::fromValue(debeEsp);
    lote_("HaberEsp") = QVariant::fromValue(haberEsp);
    if (!EsSinVencimiento(fvto)) lote_("Fvto") = fvto;
    // Without a unit, or with cost accounting off, the three cost columns are left unassigned even
    // if the caller passed values.
    if (estId != SinUnidad && ConCostos()) {
        lote_("UnidadId") = estId;
        lote_("LoteId") = loteId;
        lote_("Cotizacion") = QVariant::fromValue(cotizacion);
    }
}

ErrorErp clsContabilidad::NoBalancea(const Importe& debe, const Importe& haber) {
    return ErrorErp::Negocio(QStringLiteral("El asiento no balancea: Debe %1 y Haber %2").arg(debe.Formato(), haber.Formato()));
}

// The previous section is saved in the initializer, before the body replaces it. Nested objects
// therefore restore their sections in reverse order, each one leaving what it found.
clsContabilidad::SeccionAsientos::SeccionAsientos(const QString& seccion) : anterior_(Sistema().intSeccion) {
    Sistema().intSeccion = seccion;
}

clsContabilidad::SeccionAsientos::~SeccionAsientos() { Sistema().intSeccion = anterior_; }

void clsContabilidad::CerrarAsiento() {
    // El último renglón absorbe la diferencia del redondeo de cada importe a centavos, que es a lo
    // sumo medio centavo por renglón. Una diferencia mayor no es del redondeo: el asiento no
    // balancea, no se graba nada y quien llama deshace su transacción.
    Importe debe, haber;
    int renglones = 0;
    // The total uses the amounts already rounded in the batch, and the line count sets how much
    // difference is tolerated.
    for (lote_.MoveFirst(); !lote_.Eof(); lote_.MoveNext(), ++renglones) {
        debe += Importe::Desde(lote_.Valor(QStringLiteral("Debe")));
        haber += Importe::Desde(lote_.Valor(QStringLiteral("Haber")));
    }
    const Importe saldo = debe - haber;
    // Four lines allow up to 0.02. A debit of 100.00 against three credits of 33.3333 is stored as
    // 100.00 and three times 33.33, a difference of 0.01 that passes.
    if (saldo.Abs() > MedioCentavoConta * int64_t(renglones)) {
        // The entry is marked as closed before throwing, so more lines cannot be added to it; a
        // new one has to start with mark 1.
        abierto_ = false;
        throw NoBalancea(debe, haber);
    }
    // The loop ended past the last row, so the cursor has to return to it before it is corrected.
    lote_.MoveLast();
    const Importe ultimo = Importe::Desde(lote_.Valor(QStringLiteral("Debe")));
    // The difference is subtracted from a debit or added to a credit. With 100.00 at the debit and
    // 99.99 at the credit, a last credit of 33.33 becomes 33.34 and both sides match.
    if (ultimo > Importe())
        lote_("Debe") = QVariant::fromValue(ultimo - saldo);
    else
        lote_("Haber") = QVariant::fromValue(Importe::Desde(lote_.Valor(QStringLiteral("Haber"))) + saldo);
    // This is the first write of the entry to the database, done after the correction so that the
    // lines go in already balanced.
    lote_.UpdateBatch();
    lote_.MoveFirst();
    abierto_ = false;
}

Recordset clsContabilidad::getAsiento(qint64) {
    if (!lote_.IsNothing() && lote_.RecordCount() > 0) lote_.MoveFirst();
    return lote_;
}

// Clears the amounts but keeps the rows, so the number still counts when MayorDeSeccion looks for
// the highest one and is not given to another entry. If any line falls in a closed period, the
// exception comes before the first change.
void clsContabilidad::AnularAsiento(qint64 lngNroASiento) {
    try {
        Transaccion t(BaseContabilidadConta());
        Recordset rs = RenglonesAbiertosConta(*this, lngNroASiento);
        if (!rs.Eof()) {
            for (; !rs.Eof(); rs.MoveNext()) {
                rs("Debe") = QVariant::fromValue(Importe());
                rs("Haber") = QVariant::fromValue(Importe());
            }
            rs.UpdateBatch();
        }
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.AnularAsiento"))
}

// Applies the same closing checks as AnularAsiento. The concept is stored as received, without the
// abbreviations that AgregarRenglon applies.
void clsContabilidad::ModificarAsiento(qint64 lngNroASiento, const QString& strConcepto) {
    try {
        Transaccion t(BaseContabilidadConta());
        Recordset rs = RenglonesAbiertosConta(*this, lngNroASiento);
        if (!rs.Eof()) {
            for (; !rs.Eof(); rs.MoveNext()) rs("Concepto") = strConcepto;
            rs.UpdateBatch();
        }
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.ModificarAsiento"))
}

void clsContabilidad::ModificaDatos(const QString& strCampo, const QVariant& STRVALOR, qint64 lngAsientoid) {
    try {
        // La columna se toma de la estructura de la tabla, nunca del texto recibido.
        Recordset est = GetRs(QStringLiteral("SELECT * FROM Asientos WHERE 1 = 0"));
        // The search by name gives the position in an empty result of the table, and the name used
        // later in the UPDATE is the one found there.
        const int i = est.Indice(strCampo.trimmed());
        if (i < 0)
            throw ErrorErp::Negocio(QStringLiteral("\"%1\" no es una columna de los asientos.").arg(strCampo));
        const InfoCampo info = est.Info(i);
        const QString columna = info.Name;

        // El valor se liga como dato del tipo de la columna.
        QVariant valor = STRVALOR;
        // Values are converted in two directions: non-text into text for text columns, and text
        // into a date, an amount or an integer for the others. A value that is neither case is
        // bound as it came.
        if (!valor.isNull() && Ado::EsTexto(info.Type) && valor.metaType().id() != QMetaType::QString) {
            valor = Formato::Texto(valor);
        } else if (!valor.isNull() && valor.metaType().id() == QMetaType::QString && !Ado::EsTexto(info.Type)) {
            const QString texto = valor.toString().trimmed();
            bool ok = true;
            // Empty text means null for a column that is not text, and it skips the conversions,
            // so it does not count as a failure.
            if (texto.isEmpty()) {
                valor = QVariant();
            } else if (Ado::EsFecha(info.Type)) {
                const QDateTime d = Formato::LeerFechaHora(texto, &ok);
                valor = d;
            } else if (info.Type == Ado::adCurrency || info.Type == Ado::adNumeric || info.Type == Ado::adDecimal ||
                       info.Type == Ado::adDouble || info.Type == Ado::adSingle) {
                const Importe imp = Importe::DesdeTexto(texto, &ok);
                valor = QVariant::fromValue(imp);
            } else {
                // Columns that are neither dates nor decimals are read as integers, so "12.5"
                // fails here and ends in the message below.
                const qlonglong n = texto.toLongLong(&ok);
                valor = n;
            }
            if (!ok)
                throw ErrorErp::Negocio(QStringLiteral("El valor \"%1\" no sirve para la columna %2 de los asientos.")
                                            .arg(STRVALOR.toString(), columna));
        }

        Transaccion t;
        Recordset renglon = GetRsT(QStringLiteral("SELECT NroAsiento, Fecha FROM Asientos WHERE AsientoId = ?"), {lngAsientoid});
        if (renglon.Eof()) return;   // un renglón que no está: nada que cambiar
        // Un renglón de un período cerrado no se toca, y ninguno pasa a un período cerrado.
        ValidarFechaAbierta(renglon.Valor(QStringLiteral("Fecha")).toDateTime());
        const bool esFecha = columna.compare(QLatin1String("Fecha"), Qt::CaseInsensitive) == 0;
        // Checking the new date as well also stops the date from being emptied, since a null value
        // gives an invalid date and is rejected as missing.
        if (esFecha) ValidarFechaAbierta(valor.toDateTime());
        Ejecutar(QStringLiteral("UPDATE Asientos SET %1 = ? WHERE AsientoId = ?").arg(columna), {valor, lngAsientoid});
        // El renglón de tesorería que produjo el de los asientos sigue a su cuenta.
        if (columna.compare(QLatin1String("CuentaContableId"), Qt::CaseInsensitive) == 0)
            Ejecutar(QStringLiteral("UPDATE MovCajaDetalle SET CuentaContableId = ? WHERE AsientoId = ?"), {valor, lngAsientoid});
        // Su asiento, y el asiento al que pasa si cambió el número, siguen cuadrando (los renglones
        // del ejercicio abierto con ese número).
        QList<QVariant> asientos{renglon.Valor(QStringLiteral("NroAsiento"))};
        // When a line moves from 12000045 to 12000046 both entries are checked, because one loses
        // the amount and the other gains it. For any other column just the original entry is
        // checked.
        if (columna.compare(QLatin1String("NroAsiento"), Qt::CaseInsensitive) == 0) asientos << valor;
        const QDate cierre = basLibros::FechaParametro(QStringLiteral("FCierreBalance"));
        for (const QVariant& nro : asientos) {
            if (nro.isNull()) throw ErrorErp::Negocio(QStringLiteral("El renglón tiene que tener número de asiento."));
            // The sums are taken after the UPDATE and inside the same transaction, so they include
            // the change. Without a closing date, 1 January 1900 serves as the lower bound.
            Recordset suma = GetRsT(QStringLiteral("SELECT SUM(Debe), SUM(Haber) FROM Asientos WHERE NroAsiento = ? AND Fecha > ?"),
                                    {nro, cierre.isValid() ? cierre : QDate(1900, 1, 1)});
            const Importe debe = Importe::Desde(suma.Valor(0)).Centavos(), haber = Importe::Desde(suma.Valor(1)).Centavos();
            // Throwing here skips the Commit, which undoes the change to the line and to
            // MovCajaDetalle together.
            if (debe != haber) throw NoBalancea(debe, haber);
        }
        t.Commit();
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.ModificaDatos"))
}

// The three target controls are registered before the search opens, and the accounts are listed by
// code.
void clsContabilidad::FindCuentaCod(QWidget* txt1, QWidget* txt2, QWidget* txt3, const QString& strTexto) {
    try {
        basUsuarios::FijarObjetos({txt1, txt2, txt3});
        basUsuarios::PG_Ayudas(QStringLiteral("SELECT CuentaContableId,Codigo,Nombre FROM PlanCuentas ORDER BY 2"),
                               QStringLiteral("Plan de Cuentas"), QStringLiteral("ID#,Codigo,Nombre"),
                               QStringLiteral("ClienteId,Codigo,Nombre"), false, strTexto);
    }
    ERP_RELANZAR(QStringLiteral("clsContabilidad.FindCuentaCod"))
}
