/*
 * Checks supervisor passwords and hourly operation numbers typed into a masked input box, next to
 * small helpers for CUITs, next codes, phone numbers and internal taxes. A supervisor request
 * first reads the candidate rows of vendedores, then asks through PedirClaveEnmascarada and
 * compares the answer row by row with ClaveCoincide. A password that matched in clear goes to
 * ReescribirComoHash. The mask lives in two shared variables, g_mascara and g_temporizador:
 * EnmascararInputBox sets them before the box opens, TimerMascara applies them while it is open,
 * and Desarmar has to run once it closes.
 */
#include "core/sesion/basFuncionesClaves.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "core/base/basError.h"
#include "core/sesion/basUsuarios.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Opciones.h"
#include "core/base/Formato.h"
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QTimer>
#include <sodium.h>

namespace basFunciones {
namespace {

// Las claves del programa son valores de la instalación (sección "Instalacion" del archivo de la
// instalación; la configuración del usuario no las cambia).
QString Ajuste(const QString& clave) { return basGeneral::OpcionInstalacion(clave); }

// The local static runs sodium_init at the first call and keeps its result, so a failed start
// throws again on later calls too.
void IniciarSodium() {
    static const int r = sodium_init();
    if (r < 0) throw ErrorErp(Err::FallaGeneral, QStringLiteral("No se pudo iniciar la biblioteca de claves"),
                              QStringLiteral("basFunciones.IniciarSodium"));
}

// El número entero del comienzo de un texto (como lo lee el cuadro de entrada): 0 si no hay.
qint64 EnteroInicial(const QString& texto) {
    // Keeps what stands before the first point, so a prefix of "482913.7" gives 482913; an empty
    // or overflowing text gives 0.
    return Formato::PrefijoNumerico(texto).section(QLatin1Char('.'), 0, 0).toLongLong();
}

// ---- la máscara del cuadro de entrada

class EstiloMascara : public QProxyStyle {
public:
    explicit EstiloMascara(QChar mascara) : mascara_(mascara) {}
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
        // Qt asks the style, not the line edit, which character to draw for a typed one, so a
        // different mask needs a style of its own. The other hints pass through to the base style.
        if (h == QStyle::SH_LineEdit_PasswordCharacter) return mascara_.unicode();
        return QProxyStyle::styleHint(h, o, w, r);
    }
private:
    QChar mascara_;
};

QChar g_mascara;                  // la máscara armada, hasta que el temporizador la aplica
// QPointer becomes null by itself when the timer is destroyed along with its parent window, so
// Desarmar does not touch a deleted object.
QPointer<QTimer> g_temporizador;  // uno solo: los cuadros de entrada son modales

void Desarmar() {
    // The timer's own timeout handler calls this routine, so the object is freed with deleteLater;
    // a direct delete would destroy it while its signal is still being delivered.
    if (g_temporizador) {
        g_temporizador->stop();
        g_temporizador->deleteLater();
    }
    g_temporizador = nullptr;
}

// Reescribe como hash una clave que estaba guardada en claro y acaba de coincidir. Dentro de
// una transacción del llamador no escribe nada. Si falla, la verificación ya hecha vale igual
// y la falla queda en el registro de errores (sin la clave).
void ReescribirComoHash(const QString& tabla, const QString& campoId, const QVariant& id,
                        const QVariant& guardada, bool enTransaccion) {
    // The open transaction is also asked for here because PedirClaveSupervisor passes false
    // without checking for one.
    if (enTransaccion || basConexiones::HayTransaccion()) return;
    try {
        // The old value is part of the WHERE: if the password was changed after it was read, no
        // row matches and the newer one stays.
        basConexiones::EjecutarDirecto(
            QStringLiteral("UPDATE %1 SET pass = ? WHERE %2 = ? AND pass = ?").arg(tabla, campoId),
            {HashClave(guardada.toString()), id, guardada});
    } catch (...) {
        const ErrorErp e = Err::Actual();
        basError::GrabarErrores(e.Description, e.Number,
                                e.Source + QStringLiteral(" | basFunciones.ReescribirComoHash"), 0);
    }
}

void ContrasenaIncorrecta() {
    basUsuarios::MostrarMensaje(QStringLiteral("Contraseña Incorrecta!!!"), Dialogos::Critico);
}

} // namespace

// ---- identificadores

void ValidarIdentificador(const QString& nombre) {
    // Accepts one name, or two joined by a point, each starting with a letter or underscore:
    // "ventas.Facturas" passes, while "2x", "a b" and "a.b.c" throw. Names cannot be bound as
    // query values, so routines that receive them as parameters check them here before building
    // the SQL.
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!re.match(nombre).hasMatch())
        throw ErrorErp(Err::Sintaxis, QStringLiteral("Nombre de tabla o columna no válido: \"%1\"").arg(nombre),
                       QStringLiteral("basFunciones.ValidarIdentificador"));
}

// ---- CUIT

bool ValidarCuit(const QString& cuit) {
    // Positions of the ten weighted digits in "NN-NNNNNNNN-N"; the hyphens at 2 and 11 are
    // skipped.
    static const int posiciones[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    static const int pesos[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    // A missing or non-digit character counts as 0, so a short text can be added up before its
    // length is checked.
    auto digito = [](const QString& s, int i) {
        if (i >= s.size()) return 0;
        const QChar c = s.at(i);
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
    };
    int suma = 0;
    for (int k = 0; k < 10; ++k) suma += digito(cuit, posiciones[k]) * pesos[k];
    const int resto = suma % 11;
    // For 20-12345678-6 the weighted sum is 148, the remainder 148 % 11 is 5 and the expected
    // digit 11 - 5 = 6. A remainder of 1 asks for 10, which no single digit can equal, so such a
    // number is refused.
    const int esperado = resto == 0 ? 0 : 11 - resto;
    const QString t = cuit.trimmed();
    if (t.size() < 13) return false;
    return digito(t, 12) == esperado;
}

// ---- próximos códigos

Importe MaxCodigo(const QString& tabla) {
    ValidarIdentificador(tabla);
    Recordset rs = basConexiones::GetRs(QStringLiteral("Select max(Codigo) as maxnum from %1").arg(tabla));
    // max() over no rows still returns one row, holding Null, so the value has to be tested as
    // well as Eof. Null gives 1; a highest code of 41 gives 42.
    const QVariant v = rs.Eof() ? QVariant() : rs.Valor(QStringLiteral("maxnum"));
    return v.isNull() ? Importe(1) : Importe::Desde(v) + Importe(1);
}

Importe MaxCodigoI(const QVariant& valor, const QString& columna, const QString& tabla) {
    ValidarIdentificador(tabla);
    ValidarIdentificador(columna);
    // The numbering runs separately for each value of the column: if group 3 ends at 7 and group 4
    // has no rows, the results are 8 and 1. The names go into the SQL text, the value is bound.
    Recordset rs = basConexiones::GetRs(
        QStringLiteral("Select max(Codigo) as maxnum from %1 where %2 = ?").arg(tabla, columna), {valor});
    const QVariant v = rs.Eof() ? QVariant() : rs.Valor(QStringLiteral("maxnum"));
    return v.isNull() ? Importe(1) : Importe::Desde(v) + Importe(1);
}

Importe MaxCodigoII(const QVariant& valor1, const QString& columna1, const QVariant& valor2,
                    const QString& columna2, const QString& tabla) {
    ValidarIdentificador(tabla);
    ValidarIdentificador(columna1);
    ValidarIdentificador(columna2);
    // Both conditions must hold, so the highest code is looked for within the pair of values; the
    // two bound values follow the order of their placeholders.
    Recordset rs = basConexiones::GetRs(
        QStringLiteral("Select max(Codigo) as maxnum from %1 where %2 = ? and %3 = ?").arg(tabla, columna1, columna2),
        {valor1, valor2});
    const QVariant v = rs.Eof() ? QVariant() : rs.Valor(QStringLiteral("maxnum"));
    return v.isNull() ? Importe(1) : Importe::Desde(v) + Importe(1);
}

// ---- teléfonos

QString NormalizarCelular(QString& telefono) {
    // Only digits survive, so "(0351) 15-512-3456" goes on as the 13 digits 0351155123456.
    QString d;
    for (const QChar c : telefono.trimmed())
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) d += c;
    // Posiciones contadas desde 1, como se lee un número de teléfono.
    auto medio = [&d](int desde, int cuantos) { return d.mid(desde - 1, cuantos); };
    QString r;
    switch (d.size()) {
    case 13:
        // Layout 0 + area code + 15 + number. After "011" the last eight digits are kept;
        // otherwise the place of the 15 tells how long the area code is. In 0351155123456 it
        // starts at position 5, giving 351 + 5123456; in 0296515412345 it starts at position 6,
        // giving 2965 + 412345.
        if (d.at(0) != QLatin1Char('0')) r.clear();
        else if (d.startsWith(QLatin1String("011"))) r = QStringLiteral("11") + d.right(8);
        else if (medio(5, 2) == QLatin1String("15")) r = medio(2, 3) + d.right(7);
        else if (medio(6, 2) == QLatin1String("15")) r = medio(2, 4) + d.right(6);
        else r = QStringLiteral("Mal cargado");
        break;
    case 12:
        // The same layout without the leading 0, so each position is one lower: in 351155123456
        // the 15 starts at position 4. What fits no pattern gives an empty text here, not "Mal
        // cargado".
        if (d.at(0) == QLatin1Char('0')) r.clear();
        else if (d.startsWith(QLatin1String("11"))) r = QStringLiteral("11") + d.right(8);
        else if (medio(4, 2) == QLatin1String("15")) r = medio(1, 3) + d.right(7);
        else if (medio(5, 2) == QLatin1String("15")) r = medio(1, 4) + d.right(6);
        else r.clear();
        break;
    case 11:
        // A 0 followed by the ten national digits: only the 0 is dropped. Eleven digits that start
        // otherwise leave the result empty.
        if (d.at(0) == QLatin1Char('0')) r = d.right(10);
        break;
    case 10:
        if (d.at(0) != QLatin1Char('0')) r = d;
        break;
    default:
        break;
    }
    // The argument is overwritten even when the result is empty, so a caller that still needs the
    // original text must keep a copy.
    telefono = r;
    return r;
}

// ---- impuestos internos y filas por id

Importe GetImpuestoInterno(const QString& nombre, int tipo, const Importe& importe) {
    try {
        Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT IMPORTE, Porcentaje FROM impuestoint WHERE %1")
                                                .arg(basConexiones::IgualSinMayusculas(QStringLiteral("nombre"))),
                                            {nombre});
        if (rs.Eof()) return Importe();
        const Importe fijo = Importe::Desde(rs.Valor(QStringLiteral("IMPORTE")));
        // A fixed amount other than zero rules out the percentage: such a row gives its amount for
        // type 1 and 0 for type 2. The percentage is reached only when the fixed amount is zero.
        if (!fijo.EsCero()) return tipo == 1 ? fijo : Importe();
        if (tipo != 2) return Importe();
        const Importe porcentaje = Importe::Desde(rs.Valor(QStringLiteral("Porcentaje")));
        // An amount of 2000 with a percentage of 5 gives 2000 * 5 / 100 = 100.
        return importe * porcentaje / Importe(100);
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.GetImpuestoInterno"))
}

Recordset GetRegistro(const QString& tabla, const QString& columna, const QVariant& id) {
    try {
        // Both names are checked inside the try, so a bad name and a failing query leave by the
        // same path.
        ValidarIdentificador(tabla);
        ValidarIdentificador(columna);
        return basConexiones::GetRs(QStringLiteral("Select * from %1 where %2 = ?").arg(tabla, columna), {id});
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.GetRegistro"))
}

// ---- cuadro de entrada enmascarado

void EnmascararInputBox(QWidget* formulario, QChar mascara) {
    // Drops an earlier request first, which keeps at most one timer alive.
    Desarmar();
    g_mascara = mascara;
    // The parent window owns the timer; without a window the application does, so it is freed in
    // either case.
    QObject* dueno = formulario ? static_cast<QObject*>(formulario) : static_cast<QObject*>(qApp);
    auto* t = new QTimer(dueno);
    t->setInterval(100);
    // The box opens after this routine has returned and blocks its caller, but its own event loop
    // keeps timers running. Each tick tries again until TimerMascara finds the box, and then the
    // timer is removed.
    QObject::connect(t, &QTimer::timeout, t, [] {
        if (TimerMascara()) Desarmar();
    });
    g_temporizador = t;
    t->start();
}

bool TimerMascara() {
    QInputDialog* caja = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QInputDialog*>(w);
        if (d && d->isVisible()) {
            caja = d;
            break;
        }
    }
    // False leaves the timer running for another try 100 ms later, because the box may not be
    // visible yet.
    if (!caja) return false;
    QLineEdit* edicion = caja->findChild<QLineEdit*>();
    if (!edicion) return false;
    // The mask character is used only in Password mode; the style alone would leave the text
    // readable.
    edicion->setEchoMode(QLineEdit::Password);
    // setStyle does not take ownership, so the style is made a child of the box and is freed with
    // it.
    auto* estilo = new EstiloMascara(g_mascara);
    estilo->setParent(caja);
    edicion->setStyle(estilo);
    return true;
}

QString PedirClaveEnmascarada(QWidget* formulario, const QString& pregunta) {
    EnmascararInputBox(formulario, QLatin1Char('*'));
    Dialogos::ResultadoEntrada r;
    try {
        r = Dialogos::Entrada(pregunta, QString(), QString(), true);
    } catch (...) {
        // A timer left armed after a failure would mask the next ordinary input box; the same
        // holds after a normal close, below.
        Desarmar();
        throw;
    }
    Desarmar();
    return r.aceptado ? r.texto : QString();
}

// ---- claves guardadas

QString HashClave(const QString& clave) {
    IniciarSodium();
    // Blanks are trimmed just as ClaveCoincide trims the answer; otherwise a password saved with a
    // trailing blank would not match later.
    const QByteArray p = clave.trimmed().toUtf8();
    char salida[crypto_pwhash_STRBYTES];
    // Las pruebas piden el costo mínimo (ERP_CLAVES_RAPIDAS): el formato y la verificación son
    // los mismos, y cientos de claves no tardan minutos.
    const bool rapido = !qEnvironmentVariableIsEmpty("ERP_CLAVES_RAPIDAS");
    // The text produced carries its own salt and cost, so checking it needs no other stored data,
    // and hashing the same password twice gives two different texts.
    if (crypto_pwhash_str(salida, p.constData(), static_cast<unsigned long long>(p.size()),
                          rapido ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          rapido ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw ErrorErp(7, QStringLiteral("Memoria insuficiente para guardar la clave"),
                       QStringLiteral("basFunciones.HashClave"));
    return QString::fromLatin1(salida);
}

bool EsHashClave(const QString& guardada) {
    // crypto_pwhash_str writes texts with this prefix, which is what separates a hash from a
    // password kept in clear.
    return guardada.startsWith(QLatin1String("$argon2"));
}

bool ClaveCoincide(const QVariant& guardada, const QString& respuesta, bool* enClaro) {
    // Cleared first, so the caller finds true on one path only: a match with a non-empty password
    // stored in clear.
    if (enClaro) *enClaro = false;
    const QString r = respuesta.trimmed();
    const QString g = guardada.isNull() ? QString() : guardada.toString().trimmed();
    if (g.isEmpty()) return r.isEmpty();
    if (EsHashClave(g)) {
        IniciarSodium();
        const QByteArray h = g.toLatin1();
        const QByteArray p = r.toUtf8();
        // Recomputes the hash from the answer with the salt and cost held in the stored text.
        // Comparing two results of HashClave would fail, since their salts differ.
        return crypto_pwhash_str_verify(h.constData(), p.constData(), static_cast<unsigned long long>(p.size())) == 0;
    }
    // The comparison in clear is exact, upper and lower case included.
    if (g != r) return false;
    if (enClaro) *enClaro = true;
    return true;
}

QString ClaveMaestraSupervisor() {
    return Ajuste(QStringLiteral("ClaveMaestraSupervisor"));
}

// ---- pedidos de clave

namespace {
// ¿La respuesta es la clave de alguno de los vendedores (supervisores) de `rs`? Una clave que
// todavía estaba en claro se guarda como hash al coincidir.
bool ClaveDeAlgunSupervisor(Recordset& rs, const QString& respuesta, bool enTransaccion) {
    // Un cuadro cancelado (o nada escrito) es siempre un rechazo: nunca coincide con una clave
    // guardada vacía.
    if (respuesta.trimmed().isEmpty()) return false;
    for (; !rs.Eof(); rs.MoveNext()) {
        bool enClaro = false;
        // Kept as read, blanks included, because ReescribirComoHash compares it with the column
        // again.
        const QVariant guardada = rs.Valor(QStringLiteral("pass"));
        if (!ClaveCoincide(guardada, respuesta, &enClaro)) continue;
        if (enClaro)
            ReescribirComoHash(QStringLiteral("vendedores"), QStringLiteral("vendedorid"),
                               rs.Valor(QStringLiteral("vendedorid")), guardada, enTransaccion);
        return true;
    }
    return false;
}
} // namespace

bool PedirClaveSupervisor(QWidget* formulario, int seccionId) {
    try {
        QString sql = QStringLiteral("select vendedorid, pass from vendedores where (vendedorid <> 0) ");
        basConexiones::Valores valores;
        // Section 0 adds no condition, so supervisors of all sections count.
        if (seccionId != 0) {
            sql += QStringLiteral(" and seccionid=?");
            valores << seccionId;
        }
        sql += QStringLiteral("  and UPPER(tipo)='S'");
        Recordset rs = basConexiones::GetRs(sql, valores);
        if (rs.Eof()) return true;

        const QString respuesta = PedirClaveEnmascarada(formulario, QStringLiteral("Ingrese Contraseña del Supervisor"));
        if (!ClaveDeAlgunSupervisor(rs, respuesta, false)) {
            ContrasenaIncorrecta();
            return false;
        }
        // En esa instalación los resúmenes de cuenta y los saldos piden la clave maestra
        // (que además tiene que ser la de un supervisor).
        const QString ventana = formulario ? formulario->objectName() : QString();
        // Reached only after the answer matched a supervisor. In these two windows it must also
        // equal the master password, and a mismatch returns false without the message shown above.
        if (Opcion(QStringLiteral("OpcionClaveMaestraResumen")) &&
            (ventana == QLatin1String("FrmCtaCteFechas") || ventana == QLatin1String("FrmSaldosCtaCte")))
            return respuesta.trimmed() == ClaveMaestraSupervisor();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.PedirClaveSupervisor"))
}

bool PedirClaveSupervisorBoton(QWidget* formulario, const QString& nombreFormulario, const QString& nombreBoton,
                               bool enTransaccion) {
    try {
        const QString sqlRegla = QStringLiteral(
            "select * from ClavesSupervisor where UPPER(NombreFormulario) = UPPER(?) "
            "and UPPER(TRIM(COALESCE(NombreBoton,''))) = UPPER(?)");
        // Un botón vacío (la ventana entera) se compara como texto vacío, nunca como Null.
        QString boton = nombreBoton.trimmed();
        // In SQL a comparison with Null is not true, so a rule for the whole window would not be
        // found and the routine would return true without asking.
        if (boton.isNull()) boton = QStringLiteral("");
        QString ventana = nombreFormulario;
        if (ventana.isNull()) ventana = QStringLiteral("");
        const basConexiones::Valores valoresRegla{ventana, boton};
        Recordset regla = enTransaccion ? basConexiones::GetRsT(sqlRegla, valoresRegla)
                                        : basConexiones::GetRs(sqlRegla, valoresRegla);
        if (regla.Eof()) return true;

        QString filtro;
        basConexiones::Valores valores;
        const QString lista = regla.Valor(QStringLiteral("vendedoresid")).toString().trimmed();
        if (!lista.isEmpty()) {
            QStringList marcas;
            // "3, 7,,12" becomes "in (?,?,?)" with 3, 7 and 12: empty pieces are skipped, and a
            // piece that is not a whole number raises an error.
            for (const QString& parte : lista.split(QLatin1Char(','))) {
                const QString p = parte.trimmed();
                if (p.isEmpty()) continue;
                bool ok = false;
                const qint64 id = p.toLongLong(&ok);
                if (!ok)
                    throw ErrorErp(Err::Negocio,
                                   QStringLiteral("La lista de vendedores de la clave de supervisor de %1 %2 "
                                                  "no es válida: \"%3\"")
                                       .arg(nombreFormulario, nombreBoton, lista));
                marcas << QStringLiteral("?");
                valores << id;
            }
            if (!marcas.isEmpty()) filtro += QStringLiteral(" and vendedorid in (%1)").arg(marcas.join(QLatin1Char(',')));
        }
        // Without accesousuarios only vendors of type S count; with it, the password of any vendor
        // left by the other filters is accepted.
        if (!regla.Valor(QStringLiteral("accesousuarios")).toBool()) filtro += QStringLiteral(" and UPPER(tipo)='S'");
        const int seccion = regla.Valor(QStringLiteral("Seccionid")).toInt();
        // Vendors with section 0 or Null belong to all sections: a rule for section 2 accepts them
        // and those of section 2. The value is added after the vendor ids because the placeholders
        // are filled in order.
        if (seccion > 0) {
            filtro += QStringLiteral(" and (coalesce(seccionid,0)=0  or seccionid=?)");
            valores << seccion;
        }

        // COALESCE keeps vendors whose estado is Null; a bare comparison with 'B' would drop them.
        Recordset rs = basConexiones::GetRs(
            QStringLiteral("select vendedorid, pass from vendedores where UPPER(COALESCE(estado,''))<>'B' ") + filtro,
            valores);
        if (rs.Eof()) return true;

        const QString respuesta = PedirClaveEnmascarada(formulario, QStringLiteral("Ingrese Contraseña del Supervisor"));
        if (ClaveDeAlgunSupervisor(rs, respuesta, enTransaccion)) return true;
        ContrasenaIncorrecta();
        return false;
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.PedirClaveSupervisorBoton"))
}

qint64 NumeroOperacion(const QDateTime& momento) {
    IniciarSodium();
    const QByteArray clave = Ajuste(QStringLiteral("ClaveOperaciones")).toUtf8();
    // The text stops at the hour, so 14:00 and 14:59 of one day give the same number and 15:00
    // gives another.
    const QByteArray mensaje = momento.toString(QStringLiteral("yyyyMMddHH")).toLatin1();
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state st;
    // The init/update/final calls accept a key of any length; the one-step function of the library
    // expects a fixed size.
    crypto_auth_hmacsha256_init(&st, reinterpret_cast<const unsigned char*>(clave.constData()),
                                static_cast<size_t>(clave.size()));
    crypto_auth_hmacsha256_update(&st, reinterpret_cast<const unsigned char*>(mensaje.constData()),
                                  static_cast<unsigned long long>(mensaje.size()));
    crypto_auth_hmacsha256_final(&st, mac);
    // Joins the first eight bytes of the code into one number, most significant byte first. The
    // type is unsigned so that the remainder below cannot be negative.
    quint64 v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | mac[i];
    // The remainder runs from 0 to 899999, so the result stays between 100000 and 999999: v =
    // 1234567 leaves 334567 and gives 434567.
    return 100000 + qint64(v % 900000);
}

bool PedirClaveOperacion(QWidget* formulario, const QString& pregunta) {
    try {
        const QString texto = pregunta.isEmpty() ? QStringLiteral("Ingrese Contraseña para realizar esta operación")
                                                 : pregunta;
        const QString respuesta = PedirClaveEnmascarada(formulario, texto);
        // A cancelled box reads as 0, which is below the smallest possible number and is refused.
        // The clock is read after the answer, so a number handed out before the hour changed no
        // longer matches.
        return EnteroInicial(respuesta) == NumeroOperacion(Entorno::Ahora());
    }
    ERP_RELANZAR(QStringLiteral("basFunciones.PedirClaveOperacion"))
}

} // namespace basFunciones
