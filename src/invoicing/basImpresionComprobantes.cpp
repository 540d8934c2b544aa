/*
 * Gives voucher printouts their common steps: reading loose arguments, asking for a voucher key,
 * filling named report fields and producing the rows to print. A query object collects columns,
 * joins, conditions and order, builds the SQL with its bound values, and reads the result into a
 * new recordset that can also hold calculated columns and numbered copies. Row helpers supply
 * amounts and quotients to those calculations. Header, instalment, discount and ledger data go to
 * the report server as name and value pairs. Two pieces of state outlive a call: the working
 * section, restored by a guard object, and the row hooks of the installation.
 */
#include "invoicing/basImpresionComprobantes.h"
#include "core/base/Dialogos.h"
#include "core/base/EntradaEntera.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneralNumeros.h"
#include "core/sesion/clsSistema.h"
#include "reports/ExpresionReporte.h"
#include "reports/clsReportServer.h"

namespace basImpresionComprobantes {

// ---------------------------------------------------------------- argumentos

QDate FechaArgumento(const QVariant& v) {
    // Missing and unreadable input both end as an invalid QDate and not as an error, so callers
    // must check isValid() before using the result. A date with time loses its time.
    if (!v.isValid() || v.isNull()) return QDate();
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate();
    case QMetaType::QDateTime: return v.toDateTime().date();
    default: break;
    }
    bool ok = false;
    const QDate d = Formato::LeerFechaInicial(v.toString().trimmed(), &ok);
    return ok ? d : QDate();
}

Importe ImporteArgumento(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return Importe();
    // Text is parsed here so that unreadable input becomes zero; the result does not tell a typed
    // 0 from text that is not a number.
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const Importe i = Formato::LeerNumero(v.toString().trimmed(), &ok);
        return ok ? i : Importe();
    }
    return Importe::Desde(v);
}

// ---------------------------------------------------------------- textos

QString NumeroControl(qint64 punto, qint64 numero) {
    // The widths are minimums: 1 and 123 give "0001 - 00000123", while a longer number is printed
    // whole.
    return QStringLiteral("%1 - %2").arg(punto, 4, 10, QLatin1Char('0')).arg(numero, 8, 10, QLatin1Char('0'));
}

QString TextoControl(qint64 punto, qint64 numero) { return QStringLiteral("Control: ") + NumeroControl(punto, numero); }

QString ClaveTexto(const QString& tipo, const QString& letra, qint64 punto, qint64 numero) {
    // The same shape LeerClave accepts, so FC, A, 1 and 123 give FC-A-0001-00000123, which can be
    // typed back into the key prompt.
    return QStringLiteral("%1-%2-%3-%4").arg(tipo, letra).arg(punto, 4, 10, QLatin1Char('0')).arg(numero, 8, 10, QLatin1Char('0'));
}

namespace {

QString Buscar(const QString& clave, std::initializer_list<std::pair<const char*, const char*>> tabla) {
    // The key is trimmed and put in capitals, so table entries must be written in capitals to be
    // found. An unknown key gives empty text, which MarcasTipo relies on to skip the title.
    const QString t = clave.trimmed().toUpper();
    for (const auto& [k, v] : tabla)
        if (t == QLatin1String(k)) return QString::fromUtf8(v);
    return QString();
}

} // namespace

QString NombreTipoVenta(const QString& tipo) {
    return Buscar(tipo, {{"FC", "Factura"},
                         {"NC", "Nota de Cédito"},
                         {"ND", "Nota de Débito"},
                         {"PD", "Pedido"},
                         {"RE", "Remito de Entrada"},
                         {"RS", "Remito de Salida"},
                         {"PR", "Presupuesto"}});
}

QString NombreTipoCompra(const QString& tipo) {
    return Buscar(tipo, {{"FC", "Factura de Compras"},
                         {"NC", "N. Cédito de Compras"},
                         {"ND", "N. Débito de Compras"},
                         {"RE", "Remito de Entrada por Compras"},
                         {"RS", "Remito de Salida por Compras"},
                         {"OP", "Orden de Pedido de Compras"},
                         {"OC", "Orden de Compra"}});
}

QString NombreForma(const QVariant& forma) {
    if (forma.isNull()) return QString();
    // A value that does not convert to a number reads as 0 and falls into the default, printing
    // nothing.
    switch (forma.toInt()) {
    case 1: return QStringLiteral("Contado");
    case 2: return QStringLiteral("Cta. Cte.");
    default: return QString();
    }
}

QString TituloTipo(const QString& tipo) {
    return Buscar(tipo, {{"FC", "F A C T U R A"}, {"NC", "NOTA DE CREDITO"}, {"ND", "NOTA DE DEBITO"}, {"PR", "PRESUPUESTO"}});
}

QString ImporteEnLetras(const QString& prefijo, const Importe& importe) {
    return prefijo + basGeneral::BuscarNumeros(importe, QStringLiteral("pesos"));
}

QString FormatoImporte(const Importe& importe, const QString& patron) { return vbo::Format(QVariant::fromValue(importe), patron); }

// ---------------------------------------------------------------- claves escritas en la caja de comandos

namespace {
// "FC-A-0001-00000123": tipo, letra, punto de venta y número.
bool LeerClave(const QString& texto, QString& tipo, QString& letra, qint64& punto, qint64& numero, QString& error) {
    // The hyphen is the separator, so a negative number cannot get through: FC-A-1--5 splits into
    // five pieces and is refused.
    const QStringList partes = texto.trimmed().split(QLatin1Char('-'));
    if (partes.size() != 4 || partes[0].trimmed().isEmpty() || partes[1].trimmed().isEmpty()) {
        error = QStringLiteral("Escriba el comprobante como tipo-letra-punto de venta-número, por ejemplo FC-A-0001-00000123");
        return false;
    }
    bool okPunto = false, okNumero = false;
    punto = partes[2].trimmed().toLongLong(&okPunto);
    numero = partes[3].trimmed().toLongLong(&okNumero);
    // The upper limits are the largest 16-bit and 32-bit signed integers. PalabraConClave narrows
    // both values to those sizes, so raising a limit here would cut numbers there.
    if (!okPunto || !okNumero || punto < 0 || numero < 0 || punto > 32767 || numero > 2147483647) {
        error = QStringLiteral("Debe ingresar un valor numerico");
        return false;
    }
    // Type and letter are assigned only on success, whereas the point and number may already have
    // been overwritten by a failed attempt.
    tipo = partes[0].trimmed().toUpper();
    letra = partes[1].trimmed().toUpper();
    return true;
}
} // namespace

QString PreguntaClaveComprobante() { return QStringLiteral("Comprobante (tipo-letra-punto de venta-número)"); }

bool PedirClaveComprobante(const QString& palabra, QString& tipo, QString& letra, qint64& punto, qint64& numero) {
    QString propuesto;
    // Repeats until the key is valid or the user cancels. Cancelling returns false, and the output
    // arguments may then hold values from a rejected attempt.
    for (;;) {
        const Dialogos::ResultadoEntrada r = Dialogos::Entrada(PreguntaClaveComprobante(), palabra, propuesto);
        if (!r.aceptado) return false;
        QString error;
        if (LeerClave(r.texto, tipo, letra, punto, numero, error)) return true;
        Dialogos::Mensaje(error, Dialogos::Exclamacion, palabra);
        // Offers the rejected text again so the user corrects it instead of retyping it.
        propuesto = r.texto;
    }
}

bool PedirEntero(const QString& palabra, const QString& pregunta, qint64& valor) {
    // Leído entero (Formato::LeerEntero) y entre 0 y el mayor int: lo que no lo es se dice con su motivo
    // y se vuelve a pedir.
    const std::optional<qint64> leido = Dialogos::EntradaEntera(pregunta, QStringLiteral("El número"), 0, 2147483647, palabra);
    // On cancel the caller's value stays as it was.
    if (!leido) return false;
    valor = *leido;
    return true;
}

void PalabraConClave(const QString& palabra, const QString& item, const QList<Palabras::Argumento>& argumentos, ImpresoConClave imprimir,
                     const QStringList& masPreguntas) {
    // The action captures the word and the print function by value, so it does not depend on this
    // call's arguments still existing when the word is run. The key question is put first in the
    // declared list, with the same text the prompt shows, followed by the caller's additional
    // questions.
    Palabras::Registrar(
        palabra, item, argumentos,
        [palabra, imprimir](const Palabras::Respuestas& r) {
            QString tipo, letra;
            qint64 punto = 0, numero = 0;
            if (PedirClaveComprobante(palabra, tipo, letra, punto, numero)) imprimir(r, tipo, letra, qint16(punto), qint32(numero));
        },
        QStringList{PreguntaClaveComprobante()} + masPreguntas);
}

// ---------------------------------------------------------------- campos con nombre

void CamposEmpresa(clsReportServer& srv, const QString& sufijo) {
    const clsSistema& s = Sistema();
    // The suffix completes each field name, so one report can carry several sets: with suffix 1
    // the company name goes to lblRazon_1.
    auto campo = [&](const char* nombre, const QVariant& valor) { srv.AgregarDatosReporte(QLatin1String(nombre) + sufijo, valor); };
    campo("lblRazon_", s.Empresa);
    campo("lblDomicilio_", s.Direccion);
    campo("lblLocalidad_", s.Localidad + QStringLiteral(" ") + s.codpostal + QStringLiteral(" - ") + s.provincia);
    campo("lblCuitEmisor_", s.cuit);
    campo("lblIngBruEmisor_", s.IngBrutos);
    campo("lblInicioActividad_", s.Actividad);
    // Any value of option 11 other than S, an empty one included, prints the registered taxpayer
    // text.
    campo("lblAfipResponsable_", basFunciones::OpcionUsuario(11) == QLatin1String("S") ? QStringLiteral("RESPONSABLE MONOTRIBUTO")
                                                                                       : QStringLiteral("RESPONSABLE INSCRIPTO"));
    campo("lblNow_", QStringLiteral("Impreso el ") + Formato::FechaHora(Entorno::Ahora()));
}

void MarcasTipo(clsReportServer& srv, const QString& tipo) {
    const QString t = tipo.trimmed().toUpper();
    // Invoices, credit notes and debit notes mark their own box with an X. A quotation sends the
    // invoice box explicitly empty, and other types send no box at all.
    if (t == QLatin1String("FC")) srv.AgregarDatosReporte(QStringLiteral("xfc"), QStringLiteral("X"));
    else if (t == QLatin1String("NC")) srv.AgregarDatosReporte(QStringLiteral("xnc"), QStringLiteral("X"));
    else if (t == QLatin1String("ND")) srv.AgregarDatosReporte(QStringLiteral("xnd"), QStringLiteral("X"));
    else if (t == QLatin1String("PR")) srv.AgregarDatosReporte(QStringLiteral("xfc"), QString());
    const QString titulo = TituloTipo(t);
    if (!titulo.isEmpty()) srv.AgregarDatosReporte(QStringLiteral("tipo"), titulo);
}

void CamposEncabezado(clsReportServer& srv, const Recordset& rs, const QString& tipo) {
    // Works on the row where the recordset stands and does not move it, so the caller must place
    // it on a voucher row first.
    const QDate fecha = rs.Valor(QStringLiteral("fecemi_c")).toDate();
    srv.AgregarDatosReporte(QStringLiteral("xd"), QStringLiteral("%1").arg(fecha.day(), 2, 10, QLatin1Char('0')));
    srv.AgregarDatosReporte(QStringLiteral("xm"), QStringLiteral("%1").arg(fecha.month(), 2, 10, QLatin1Char('0')));
    // Two-digit year counted from 2000: 2005 gives 05.
    srv.AgregarDatosReporte(QStringLiteral("xa"), QStringLiteral("%1").arg(fecha.year() - 2000, 2, 10, QLatin1Char('0')));
    srv.AgregarDatosReporte(QStringLiteral("lblnumero"),
                            TextoControl(rs.Valor(QStringLiteral("sucurs_c")).toLongLong(), rs.Valor(QStringLiteral("numero_c")).toLongLong()));
    MarcasTipo(srv, tipo);
}

void CamposCuotas(clsReportServer& srv, qint64 asiento, const QDate& emision, const QString& simbolo) {
    // Los vencimientos vacíos primero (los Null ordenan antes que toda fecha).
    Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT Fvto, Importe FROM CtaCte WHERE NroAsiento = ? AND Fecha >= ? AND Fecha < ? "
                                                       "ORDER BY CASE WHEN Fvto IS NULL THEN 0 ELSE 1 END, Fvto, CtaCteId"),
                                        {asiento, emision, emision.addDays(1)});
    // The query takes the whole issue day as a half-open range, from that date up to but not
    // including the next, so entries with a time of day are found too.
    const qint64 n = rs.RecordCount();
    // A single due date is not an instalment plan, so with fewer than two rows no field is sent.
    // With two, the report gets lblcuotas, lblcuota1 and lblcuota2.
    if (n < 2) return;
    srv.AgregarDatosReporte(QStringLiteral("lblcuotas"), QStringLiteral("Cantidad de cuotas: %1").arg(n));
    int i = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        ++i;
        srv.AgregarDatosReporte(QStringLiteral("lblcuota%1").arg(i),
                                QStringLiteral("%1 - Vto. %2 %3%4")
                                    .arg(i)
                                    .arg(Formato::Texto(rs.Valor(QStringLiteral("Fvto"))), simbolo,
                                         Formato::Texto(rs.Valor(QStringLiteral("Importe")))));
    }
}

void ResumenDescuentos(clsReportServer& srv, Recordset& rs) {
    Importe primero, descuento, sinDescuento;
    bool hallado = false;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const Importe pordes = ImporteDe(rs, "pordes_d");
        // Keeps the first non-zero percentage, not a sum or an average: lines with 0, 10 and 5
        // report 10. The two amounts, by contrast, are added over all the lines.
        if (!hallado && !pordes.EsCero()) {
            primero = pordes;
            hallado = true;
        }
        descuento += ImporteDe(rs, "descuento");
        sinDescuento += ImporteDe(rs, "TotalSinDto");
    }
    srv.AgregarDatosReporte(QStringLiteral("fdto"), QVariant::fromValue(primero));
    srv.AgregarDatosReporte(QStringLiteral("fdtom"), FormatoImporte(descuento, QStringLiteral("##,###,##0.00")));
    srv.AgregarDatosReporte(QStringLiteral("fsindto"), FormatoImporte(sinDescuento, QStringLiteral("##,###,##0.00")));
    // Rewinds because the loop leaves the recordset past its last row, and the caller's recordset
    // is passed by reference.
    rs.MoveFirst();
}

int Copias() {
    // Checked from most to fewest, so when several options are on the highest count wins: four and
    // two together give 4.
    if (Opcion(QStringLiteral("FacturaCuatroCopias"))) return 4;
    if (Opcion(QStringLiteral("FacturaTresCopias"))) return 3;
    if (Opcion(QStringLiteral("FacturaDosCopias"))) return 2;
    return 1;
}

Recordset RenglonesAsiento(qint64 asiento, const QDate& fecha) {
    Sql s(QStringLiteral("SELECT A.Codigo AS CODIGO, B.Nombre AS NOMBRE, A.Debe AS DEBE, A.Haber AS HABER FROM Asientos A "
                         "INNER JOIN PlanCuentas B ON A.CuentaContableId = B.CuentaContableId WHERE A.NroAsiento = ?"),
          {asiento});
    // With an invalid date the entry is searched by number alone. With a valid one the range
    // covers that whole day, whatever time is stored.
    if (fecha.isValid()) s(QStringLiteral(" AND A.Fecha >= ? AND A.Fecha < ?"), {fecha, fecha.addDays(1)});
    // A fixed order matters because CamposAsiento picks lines by their position.
    s(QStringLiteral(" ORDER BY A.AsientoId"));
    return basConexiones::GetRs(s.texto, s.valores);
}

void CamposAsiento(clsReportServer& srv, Recordset& renglones, int desde, int hasta) {
    auto importe = [](const QVariant& v) {
        const Importe i = Importe::Desde(v);
        // A zero amount becomes blank, so a line shows only the side of the ledger it uses.
        return i.EsCero() ? QString() : FormatoImporte(i, QStringLiteral("########0.00"));
    };
    int i = 0;
    for (renglones.MoveFirst(); !renglones.Eof(); renglones.MoveNext(), ++i) {
        // Positions count from 0, desde is included and hasta is not, which lets a long entry be
        // spread over several pages. With desde 10 and hasta 20, row 10 fills asiento_nom1 and row
        // 19 fills asiento_nom10. The skip still advances both counters because they are stepped
        // in the loop header.
        if (i < desde || i >= hasta) continue;
        const int n = i - desde + 1;
        // The code is cut to 8 characters before trimming, so leading blanks count towards those
        // 8.
        srv.AgregarDatosReporte(QStringLiteral("asiento_nom%1").arg(n),
                                Formato::Texto(renglones.Valor(QStringLiteral("CODIGO"))).left(8).trimmed() + QStringLiteral(" - ") +
                                    Formato::Texto(renglones.Valor(QStringLiteral("NOMBRE"))).trimmed());
        srv.AgregarDatosReporte(QStringLiteral("asiento_imp%1").arg(n),
                                importe(renglones.Valor(QStringLiteral("DEBE"))) + QStringLiteral(" ") +
                                    importe(renglones.Valor(QStringLiteral("HABER"))));
    }
}

// ---------------------------------------------------------------- sección de trabajo

SeccionDeTrabajo::SeccionDeTrabajo() : guardada_(SeccionUsuario) {}

// Puts back the global section saved at construction, also when an exception unwinds the scope.
// Nested guards must end in reverse order of creation, as local objects do.
SeccionDeTrabajo::~SeccionDeTrabajo() { SeccionUsuario = guardada_; }

// May be called repeatedly: the saved value is not touched, so the destructor still returns to the
// section in force before the first change. A Null section becomes empty text.
void SeccionDeTrabajo::Cambiar(const QVariant& seccion) { SeccionUsuario = seccion.isNull() ? QString() : Formato::Texto(seccion).trimmed(); }

// ---------------------------------------------------------------- pasos

bool Paso(const QString& rutina, const QString& paso, const QString& clave, const std::function<void()>& f) {
    // Isolates one print step: any exception is logged with the routine, step and voucher key, and
    // turned into false, so the caller decides whether to go on. What the step did before failing
    // is not undone.
    try {
        f();
        return true;
    } catch (...) {
        // Has to be obtained inside the handler, while the exception is still the current one.
        const ErrorErp e = Err::Actual();
        basError::GrabarErrores(e.Description, e.Number,
                                e.Source + QStringLiteral(" | ") + rutina + QStringLiteral(" (") + paso + QStringLiteral(", ") + clave +
                                    QLatin1Char(')'),
                                0);
        return false;
    }
}

// ---------------------------------------------------------------- consulta

ConsultaImpresion& ConsultaImpresion::Sql(const QString& nombre, const QString& expresion) {
    // The column is both selected and delivered. Its type stays 0 here because Leer copies the
    // type from the field the database returns.
    columnas_.push_back({nombre, expresion, {}, 0, true});
    return *this;
}

ConsultaImpresion& ConsultaImpresion::Columnas(const QString& alias, std::initializer_list<const char*> nombres) {
    // Each name serves as both source and alias: alias c with fecemi_c selects c.fecemi_c AS
    // fecemi_c.
    for (const char* n : nombres) Sql(QLatin1String(n), alias + QLatin1Char('.') + QLatin1String(n));
    return *this;
}

ConsultaImpresion& ConsultaImpresion::Auxiliar(const QString& nombre, const QString& expresion) {
    // Selected but not delivered: it exists so that calculated columns can read it from the source
    // row.
    columnas_.push_back({nombre, expresion, {}, 0, false});
    return *this;
}

ConsultaImpresion& ConsultaImpresion::Calculada(const QString& nombre, Calculo f, int tipo) {
    // The empty expression keeps the column out of the SELECT. The function runs once for each
    // delivered row in Leer, and the type must be given because no database field supplies it.
    columnas_.push_back({nombre, QString(), std::move(f), tipo, true});
    return *this;
}

ConsultaImpresion& ConsultaImpresion::Desde(const QString& texto, const QVariantList& valores) {
    desde_(texto, valores);
    return *this;
}

ConsultaImpresion& ConsultaImpresion::Donde(const QString& texto, const QVariantList& valores) {
    // Conditions and their values travel together, so a value must be passed in the same call as
    // its question mark. This method puts no AND between calls.
    donde_(texto, valores);
    return *this;
}

ConsultaImpresion& ConsultaImpresion::Orden(const QString& texto) {
    // Replaces the earlier order instead of adding to it, so the last call decides.
    orden_ = texto;
    return *this;
}

basLibros::Sql ConsultaImpresion::Texto() const {
    QStringList lista;
    for (const Columna& c : columnas_)
        if (!c.expresion.isEmpty()) lista << c.expresion + QStringLiteral(" AS ") + c.nombre;
    // The qualified name is needed because inside this class a bare Sql means the method that adds
    // a column.
    basLibros::Sql s;
    // Joins go in before conditions so that the bound values follow the order of their question
    // marks in the text. Column expressions have no values of their own, so a question mark in one
    // would shift every value after it.
    s(QStringLiteral("SELECT ") + lista.join(QStringLiteral(", ")) + QStringLiteral(" FROM "))(desde_);
    if (!donde_.texto.isEmpty()) s(QStringLiteral(" WHERE "))(donde_);
    if (!orden_.isEmpty()) s(QStringLiteral(" ORDER BY ") + orden_);
    return s;
}

Recordset ConsultaImpresion::Leer(const QString& columnaCopia, int veces) const {
    const basLibros::Sql s = Texto();
    Recordset leido = basConexiones::GetRs(s.texto, s.valores);
    // Rows are copied into a separate recordset because the copy number and the calculated columns
    // are not fields of the query result.
    Recordset rs = Recordset::Nuevo();
    if (!columnaCopia.isEmpty()) {
        InfoCampo copia;
        copia.Name = columnaCopia;
        copia.Type = Ado::adInteger;
        rs.AgregarCampo(copia);
    }
    std::vector<int> origen;   // la columna leída de cada columna que sale (-1: calculada)
    std::vector<const Columna*> salen;
    for (const Columna& c : columnas_) {
        if (!c.sale) continue;
        InfoCampo info;
        if (!c.expresion.isEmpty()) {
            // The position is looked up by name once and reused for each row. Hidden and
            // calculated columns make it differ from the position in the column list.
            const int i = leido.Indice(c.nombre);
            info = leido.Info(i);
            info.Name = c.nombre;
            origen.push_back(i);
        } else {
            info.Name = c.nombre;
            info.Type = c.tipo;
            if (c.tipo == Ado::adNumeric) {
                // Four decimals, so a calculated amount keeps fractions such as 1.2345.
                info.Precision = 18;
                info.NumericScale = 4;
            }
            origen.push_back(-1);
        }
        info.Escribible = false;
        rs.AgregarCampo(info);
        salen.push_back(&c);
    }
    // The copy number, when requested, takes field 0 and pushes the other columns one place to the
    // right.
    const int base = columnaCopia.isEmpty() ? 0 : 1;
    // Whole sets are repeated, not single rows: two rows with veces 3 give six, ordered as copy 1,
    // copy 2 and copy 3. Zero or a negative count still gives one set, and without a copy column
    // the repeated rows carry no number.
    for (int copia = 1; copia <= std::max(1, veces); ++copia) {
        for (leido.MoveFirst(); leido.RecordCount() > 0 && !leido.Eof(); leido.MoveNext()) {
            rs.AddNew();
            if (base) rs.Fields(0).SetValue(copia);
            for (size_t k = 0; k < salen.size(); ++k) {
                // A calculation receives the source recordset placed on the current row, so it can
                // use auxiliary columns but not other calculated ones.
                const QVariant v = origen[k] >= 0 ? leido.Valor(origen[k]) : salen[k]->calculo(leido);
                if (!v.isNull()) rs.Fields(base + int(k)).SetValue(v);
            }
        }
    }
    // Leaves the cursor on the first row, ready to print; an empty result is returned with its
    // columns defined and no move.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// ---------------------------------------------------------------- filas de cada instalación

namespace {
FilasInstalacion& Filas() {
    // Built on first use, so a registration made during program start-up does not depend on the
    // order in which static objects are initialised.
    static FilasInstalacion f;
    return f;
}
} // namespace

// Replaces the whole set of hooks, so a second call discards what the first one set. References
// already obtained from FilasDeInstalacion see the new content.
void SetFilasInstalacion(FilasInstalacion f) { Filas() = std::move(f); }
const FilasInstalacion& FilasDeInstalacion() { return Filas(); }

bool HayOpcionDeDiseno() {
    // One active option from the list is enough. A new option that changes the design must be
    // added here, or this check will not take it into account.
    for (const char* o : {"FacturaPorPuesto", "FacturaPuesto5004", "FacturaPorPuestoCopias", "FacturaPeriodoMercaderia",
                          "FacturaCondicionesPago", "FacturaRecibiPesos", "FacturaSinImporteLetras", "FacturaPuestoBaseCentral",
                          "CodigoBarraComoCodigo", "FacturaSimple", "PresupuestoFormato504", "FacturaAsientoContable"})
        if (Opcion(QLatin1String(o))) return true;
    return false;
}

// ---------------------------------------------------------------- cuentas de una fila

bool HayValor(const Recordset& fila, const char* columna) { return !fila.Valor(QLatin1String(columna)).isNull(); }

Importe ImporteDe(const Recordset& fila, const char* columna) { return Importe::Desde(fila.Valor(QLatin1String(columna))); }

QVariant Cociente(const Recordset& fila, const char* a, const char* b) {
    // Null operands and a zero divisor give a Null result instead of an error, and Leer then
    // leaves the column unset. 1500 over 1000 gives 1.5, while 1500 over 0 gives an empty cell.
    if (!HayValor(fila, a) || !HayValor(fila, b)) return QVariant();
    const Importe divisor = ImporteDe(fila, b);
    if (divisor.EsCero()) return QVariant();
    return QVariant::fromValue(ImporteDe(fila, a) / divisor);
}

} // namespace basImpresionComprobantes
