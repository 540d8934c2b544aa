/*
 * Composes the texts of electronic documents (codes, bar code, legends, promissory note) and
 * decides which designs and copies get printed. The Plan functions print nothing: they build an
 * ordered list of Impreso, and ImprimirPlan then walks it, asking, labelling and sending it to the
 * report server. An installation's design option goes first: OpcionDisenoElectronica or
 * OpcionDisenoDolar finds its name, and PlanElectronica or PlanDolar turns it into a list. With no
 * such option, PlanElectronica follows the format, the preview flag and the copies.
 */
#include "invoicing/basImpresionElectronica.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "invoicing/basImpresionComprobantes.h"
#include "reports/clsReportServer.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "invoicing/PrecioExacto.h"
#include <QRegularExpression>
#include <algorithm>

namespace basImpresionElectronica {

namespace {

const QString Original = QStringLiteral("ORIGINAL");
const QString Duplicado = QStringLiteral("DUPLICADO");
const QString Triplicado = QStringLiteral("TRIPLICADO");
const QString Cuadruplicado = QStringLiteral("CUADRUPLICADO");
const QString Campo591 = QStringLiteral("lblOriginal_591");
const QString Campo966 = QStringLiteral("lblOriginal_966");

// Designs other than 966 share one legend field, so 461, 462 and 463 also get lblOriginal_591;
// further field names reach the report through otrosCampos in ImprimirPlan.
QString Campo(int diseno) { return diseno == 966 ? Campo966 : Campo591; }

// correo starts off, so ImprimirPlan passes the e-mail and the mobile just for the previews built
// with true.
Impreso Vista(int diseno, const QString& leyenda = Original, bool correo = false) { return {diseno, Campo(diseno), leyenda, true, correo, {}}; }
Impreso Papel(int diseno, const QString& leyenda) { return {diseno, Campo(diseno), leyenda, false, false, {}}; }
Impreso ConPregunta(Impreso i, const QString& pregunta = PreguntaDuplicado()) {
    i.pregunta = pregunta;
    return i;
}
Impreso Segun(bool vista, int diseno) { return vista ? Vista(diseno) : Papel(diseno, Original); }

// Las copias de papel después del original por la opción de copias del usuario ("D", "T", "C").
void CopiasDelUsuario(Plan& plan, const QString& opcion, int diseno) {
    // "T" gives two copies, DUPLICADO and TRIPLICADO; an empty or different letter gives none. The
    // comparison is exact, so the caller passes the letter trimmed and in upper case.
    const int n = opcion == QLatin1String("D") ? 1 : opcion == QLatin1String("T") ? 2 : opcion == QLatin1String("C") ? 3 : 0;
    const QString leyendas[] = {Duplicado, Triplicado, Cuadruplicado};
    for (int i = 0; i < n; ++i) plan.push_back(Papel(diseno, leyendas[i]));
}

// Un usuario de la lista de la opción (ids separados por comas; sin valor, los de omisión).
bool EsPuesto(const QString& opcion, const QString& clave, const QString& omision, qint64 usuario) {
    QString valor = ValorOpcion(opcion, clave).trimmed();
    if (valor.isEmpty()) valor = omision;
    for (const QString& s : valor.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // An entry that isn't a number is skipped and the rest still count: with "4,x,7" user 7 is
        // found. Checking ok matters because a failed toLongLong returns 0, which would otherwise
        // match a user 0.
        if (s.trimmed().toLongLong(&ok) == usuario && ok) return true;
    }
    return false;
}

// La primera opción encendida de la lista.
QString PrimeraEncendida(const QStringList& opciones) {
    for (const QString& o : opciones)
        if (Opcion(o)) return o;
    return QString();
}

// Las palabras de la instalación en los textos legales.
QString Palabra(const char* clave) { return basGeneral::OpcionInstalacion(QLatin1String(clave)).trimmed(); }
// " palabra" o nada.
QString ConBlanco(const QString& s) { return s.isEmpty() ? QString() : QStringLiteral(" ") + s; }

} // namespace

// The table holds, for each type, the code for letter A, for letter C and for any other letter: FC
// with B, or with no letter, gives 06, and CR with A gives 201. An unknown type gives an empty
// text, which TextoCodigoBarras writes as 00.
QString CodigoAfip(const QString& tipo, const QString& letra) {
    struct Fila {
        const char* tipo;
        const char *a, *c, *otra;
    };
    static const Fila tabla[] = {{"FC", "01", "11", "06"},    {"NC", "03", "13", "08"},    {"ND", "02", "12", "07"},
                                 {"CR", "201", "211", "206"}, {"CC", "203", "213", "208"}, {"CD", "202", "212", "207"}};
    const QString t = tipo.trimmed().toUpper(), l = letra.trimmed().toUpper();
    for (const Fila& f : tabla)
        if (t == QLatin1String(f.tipo))
            return QLatin1String(l == QLatin1String("A") ? f.a : l == QLatin1String("C") ? f.c : f.otra);
    return QString();
}

QString CodigoExportacion(const QString& tipo) {
    const QString t = tipo.trimmed().toUpper();
    if (t == QLatin1String("FC")) return QStringLiteral("19");
    if (t == QLatin1String("NC")) return QStringLiteral("21");
    if (t == QLatin1String("ND")) return QStringLiteral("20");
    return QString();
}

// Multiplies by three the sum of the first, third, fifth... digits, adds the others and appends
// what is missing to the next multiple of ten. For "12345": (1+3+5)*3 + (2+4) = 33, so the digit
// is 7 and the text becomes "123457". The caller's string is changed as well as returned; a
// character that isn't a digit throws before that change.
QString DigitoVerificador(QString& texto) {
    int impares = 0, pares = 0;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw ErrorErp(13, QStringLiteral("No coinciden los tipos: \"%1\" no es una cifra").arg(c), QStringLiteral("clsFacturador.DigitoVerificador"));
        (i % 2 == 0 ? impares : pares) += c.digitValue();
    }
    const int total = impares * 3 + pares;
    const int digito = total % 10 == 0 ? 0 : 10 - total % 10;
    texto += QString::number(digito);
    return texto;
}

QString TextoCodigoBarras(const QString& cuitEmpresa, const QString& codigo, qint64 punto, const QString& cae, const QString& vtoCae) {
    if (cae.size() <= 4) return QString();
    QString cuit = cuitEmpresa;
    cuit.remove(QLatin1Char('-'));
    cuit = cuit.trimmed().rightJustified(11, QLatin1Char('0'));
    // The widths are minimums and cut nothing: point 12 goes in as 0012, a CUIT shorter than 11
    // gets zeros on the left, and a three-digit code such as 201 makes the text one character
    // longer.
    QString texto = cuit + (codigo.isEmpty() ? QStringLiteral("00") : codigo) + QStringLiteral("%1").arg(punto, 4, 10, QLatin1Char('0')) + cae + vtoCae;
    try {
        // A part with other characters, such as an expiry date written with slashes, makes
        // DigitoVerificador throw; the document then goes without a bar code instead of failing.
        return DigitoVerificador(texto);
    } catch (const ErrorErp&) {
        return QString();
    }
}

// Type 0 prints nothing, not even the label; 80 and 86 take the number from cuit and the others
// from nrodoc.
QString IdentificacionCliente(int documento, const QString& tipodoc, const QString& cuit, const QString& nrodoc) {
    if (documento == 0) return QString();
    return tipodoc + QStringLiteral(": ") + (documento == 80 || documento == 86 ? cuit : nrodoc);
}

QString TextoAceptacionMiPyme() {
    return QStringLiteral("Esta Factura de Crédito Electrónica se considerará aceptada si, al vencimiento"
                          " del plazo de 30 días corridos desde su recepción en el domicilio fiscal electrónico del comprador o locatario, no se hubiera"
                          " registrado su rechazo total o su aceptación; y que si, al vencimiento del citado plazo no se hubiera registrado la cancelación,"
                          " se considerará que la misma constituye título ejecutivo, en los términos del artículo 523 del Código Civil y Comercial"
                          " de la Nación y concordantes.\n"
                          "La aceptación expresa o tácita de esta Factura de Crédito Electrónica implicará la plena conformidad para la"
                          " transferencia de la información contenida en el documento desde el Registro de Facturas de Crédito Electrónicas a terceros,"
                          " en caso de que el vendedor o locador optase por su cesión, transmisión o negociación.");
}

QString NumeroTexto(const Importe& n) {
    QString t = n.Texto(4);
    // Drops the trailing zeros and the point before them: 1250.5000 becomes 1250.5 and 100.0000
    // becomes 100. The zeros of the whole part survive because the match has to reach the end of
    // the text and the point interrupts it.
    t.remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    return t.isEmpty() || t == QLatin1String("-") ? QStringLiteral("0") : t;
}

QString TextoMonedaExtranjera(const Importe& cotizacion) {
    return QStringLiteral("A LOS EFECTOS IMPOSITIVOS U$S 1 = $ ") + NumeroTexto(cotizacion) +
           QStringLiteral("\nEste comprobante debe cancelarse mediante dólar EEUU o en su defecto en pesos a la cotización"
                          " del dólar libre tipo vendedor al momento del pago o de la efectiva  acreditación de los fondos");
}

// The three tests of segunda must agree: true quotes the previous business day's rate and asks for
// dollar bills, false quotes the invoicing day's rate and settles at the selling rate.
QString LeyendaDolar(const Importe& cotizacion, const Importe& total, bool segunda) {
    const QString banco = ConBlanco(Palabra("BancoCotizacion"));
    const QString r = NumeroTexto(cotizacion);
    // Pesos to dollars with two decimals: 120000 at 1200 gives 100.00. With a zero rate the
    // division is skipped and the amount stays blank.
    const QString d = cotizacion.EsCero() ? QString() : basPrecioExacto::CocienteRedondeado(total, cotizacion, 2).Texto(2);
    QString s = QStringLiteral("El precio de la mercadería es en dólares estadounidenses. A los efectos de su facturación se encuentra convertido a pesos, ");
    // banco brings its own leading blank, so without the installation's word the sentence closes
    // up with no double space.
    s += segunda ? QStringLiteral("al tipo de cambio vendedor dólar billete%1 del día hábil cambiario anterior a la fecha de facturación. Cotización $").arg(banco)
                 : QStringLiteral("al tipo de cambio vendedor dólar billete%1 del día de la facturación. Cotización $").arg(banco);
    s += r + QStringLiteral(". Total de factura U$S ") + d + QStringLiteral(". Esta factura tendra que ser ");
    s += segunda ? QStringLiteral("cancelada a su vencimiento,en dólares billete estadounidenses. Ante rechazo de cheques que fueron entregados en parte de pago de esta factura,")
                 : QStringLiteral("cancelada a su vencimiento al tipo de cambio vendedor dólar billete%1. Ante rechazo de cheques que fueron entregados en parte de pago de esta factura,")
                       .arg(banco);
    s += segunda ? QStringLiteral(" la misma deberá ser abonada en dólares billete estadounidenses, mas multas e intreses resarcitorios y punitorios. ")
                 : QStringLiteral(" la misma deberá ser abonada mas gastos e intreses resarcitorios y/o punitorios de corresponder. ");
    s += QStringLiteral("La mora se producirá automáticamente al vencimiento del plazo convenido."
                        " Toda mercadería viaja por cuenta y riesgo del comprador. No se reconocerán pagos que no estén documentados por nuestros recibos oficiales."
                        " Las partes se someten a la jurisdicción de los tribunales ordinarios de la ciudad de ");
    return s + Palabra("Tribunales") + QStringLiteral(", provincia de Córdoba.");
}

QString LeyendaImpositivaDolar(const Importe& cotizacion, const Importe& totalPesos, bool corta) {
    QString s = QStringLiteral("A los efectos impositivos, el total de este comprobante expresado en moneda de curso legal - Pesos Argentinos - "
                               "considerándose un tipo de cambio consignado de ") +
                cotizacion.Texto(4) + QStringLiteral(" asciende a $ ") + totalPesos.Texto(2);
    // The short form ends at the amount; the long one goes on with the payment clause.
    if (corta) return s;
    return s + QStringLiteral(". El mismo debe cancelarse mediante dólar EEUU o en su defecto en pesos a la cotización"
                              " del dólar libre tipo vendedor al momento del pago o de la efectiva  acreditación de los fondos.");
}

QString TextoPagare(int moneda, const QString& emision, const QString& vence, const Importe& total, qint64 numero) {
    if (!Opcion(QStringLiteral("FacturaPagare"))) return QString();
    // Currency 1 is pesos; any other value gets the dollar wording.
    const bool pesos = moneda == 1;
    const QString banco = Palabra("BancoCotizacion");
    const QString t = NumeroTexto(total);
    QString s = Palabra("PagareLugar") + QStringLiteral(", ") + emision + QStringLiteral("\nEl día ") + vence +
                QStringLiteral(" PAGARE/MOS SIN PROTESTO, a ") + Palabra("PagareBeneficiario") + QStringLiteral(" o a su orden, y en el domicilio de ") +
                Palabra("PagareDomicilio") + QStringLiteral(", de ") + Palabra("PagareLocalidad") + QStringLiteral(" o donde este lo indique ");
    s += pesos ? QStringLiteral("la cantidad de PESOS $ ") : QStringLiteral("la cantidad de DOLARES ESTADOUNIDENSES U$S ");
    s += t + QStringLiteral(", por igual valor recibido según detalle presente ") +
         (pesos ? QStringLiteral("Factura N° ") : QStringLiteral("Factura Número ")) + QString::number(numero) +
         QStringLiteral(" a nuestra entera satisfacción.");
    // The dollar variant also says how to pay in pesos if bills can't be used. In the peso text,
    // 20% and 50% pass through arg untouched because no digit follows the sign; a digit right
    // after it would make it a marker.
    if (pesos)
        s += QStringLiteral(" La falta de pago producirá la mora automática y de pleno derecho, sin necesidad de protesto o interpelación judicial o"
                            " extrajudicial, y dará lugar al pago de intereses compensatorios tomando como base la tasa activa%1 cartera general y"
                            " descubierto en cuenta corriente mas el 20%, más el interés punitorio equivalente al 50% del interés moratorio pautado.")
                 .arg(ConBlanco(banco));
    else
        s += QStringLiteral(" La falta de pago producirá la mora automática y de pleno derecho, sin necesidad de protesto o interpelación judicial o"
                            " extrajudicial, y dará lugar al pago de intereses compensatorios del 1,50% mensual Dólares con más interés punitorio"
                            " equivalente al 50% del interés moratorio pautado.") +
             QStringLiteral(" Si resultare ilegal o imposible abonar en billetes dólares estadounidenses, pagaremos el presente mediante entrega de la"
                            " cantidad de moneda de curso legal vigente en Argentina al momento del pago del presente pagaré que fuere equivalente a la"
                            " cantidad de billetes Dólares Estadounidenses consignados en el párrafo precedente según la cotización al tipo de cambio"
                            " vendedor del%1 a la fecha de acreditación del pago, siendo la totalidad de gastos, impuestos, comisiones que este"
                            " procedimiento genere a nuestro exclusivo cargo.")
                 .arg(ConBlanco(banco));
    s += QStringLiteral(" Para todos los efectos fiscales derivados del presente pagaré constituimos domicilio en los indicados en la factura, donde serán"
                        " válidas todas las notificaciones que se practiquen. A todos los efectos derivados del presente nos sometemos a la Jurisdicción"
                        " y Competencia de los Tribunales Ordinarios de la Ciudad de ") +
         Palabra("Tribunales") + QStringLiteral(", renunciando a cualquier otro fuero o jurisdicción que pudiere corresponder, inclusive el Federal.");
    return s;
}

QString PreguntaDuplicado() { return QStringLiteral("Desea Imprimir el Duplicado...?"); }

const QStringList& OpcionesDisenoElectronica() {
    // The order is the priority, since PrimeraEncendida stops at the first option that is on:
    // FacturaPagare wins over FacturaElectronica461, and FacturaElectronicaSinImpresion silences
    // printing just when the three before it are off. A new name also needs its branch in
    // PlanElectronica, or nothing is printed.
    static const QStringList o = {QStringLiteral("FacturaElectronica463"),       QStringLiteral("FacturaElectronica461Leyenda"),
                                  QStringLiteral("FacturaElectronica462"),       QStringLiteral("FacturaElectronicaSinImpresion"),
                                  QStringLiteral("FacturaElectronica591"),       QStringLiteral("FacturaElectronica491"),
                                  QStringLiteral("FacturaElectronicaPorPuesto"), QStringLiteral("FacturaPagare"),
                                  QStringLiteral("FacturaElectronica461"),       QStringLiteral("FacturaElectronicaTriplicado"),
                                  QStringLiteral("FacturaElectronica461Vista")};
    return o;
}
QString OpcionDisenoElectronica() { return PrimeraEncendida(OpcionesDisenoElectronica()); }

// A design option settles the whole plan, and the format, the number of copies and the user's copy
// letter are then ignored. An empty plan is a valid result: nothing is printed.
Plan PlanElectronica(const PedidoCopias& p) {
    Plan plan;
    const QString& o = p.opcionDiseno;
    // El original y lo que sigue en el mismo diseño con la pregunta del duplicado.
    auto conDuplicado = [&plan](Impreso original, int disenoDuplicado = 0) {
        plan.push_back(original);
        plan.push_back(ConPregunta(Papel(disenoDuplicado ? disenoDuplicado : original.diseno, Duplicado)));
    };
    if (!o.isEmpty()) {
        // The third argument of EsPuesto is the list used while the option has no value: with
        // Usuario591 blank, user 4 gets design 591 and the rest get 463.
        if (o == QLatin1String("FacturaElectronica463"))
            conDuplicado(Vista(EsPuesto(o, QStringLiteral("Usuario591"), QStringLiteral("4"), p.usuario) ? 591 : 463));
        else if (o == QLatin1String("FacturaElectronica461Leyenda") || o == QLatin1String("FacturaElectronica461"))
            conDuplicado(Vista(461));
        else if (o == QLatin1String("FacturaElectronica462"))
            conDuplicado(Vista(462));
        else if (o == QLatin1String("FacturaElectronica591"))
            conDuplicado(Vista(591));
        else if (o == QLatin1String("FacturaElectronica491"))
            conDuplicado(Vista(491));
        else if (o == QLatin1String("FacturaElectronicaPorPuesto")) {
            // The lists are tried in order, so a user on two of them gets the first: 491, then
            // 461, then 462, and 591 for those on none. The duplicate of 491 comes out on 591, and
            // the 461 pair goes to paper without asking.
            if (EsPuesto(o, QStringLiteral("Usuario491"), QStringLiteral("30"), p.usuario))
                conDuplicado(Vista(491), 591);
            else if (EsPuesto(o, QStringLiteral("Usuario461"), QStringLiteral("24"), p.usuario)) {
                plan.push_back(Papel(461, Original));
                plan.push_back(Papel(461, Duplicado));
            } else if (EsPuesto(o, QStringLiteral("Usuario462"), QStringLiteral("27"), p.usuario))
                conDuplicado(Vista(462));
            else
                conDuplicado(Vista(591));
        } else if (o == QLatin1String("FacturaPagare")) {
            // The 966 goes alone, with no duplicate, and follows the preview flag; the other two
            // cases open in preview whatever the flag says.
            if (EsPuesto(o, QStringLiteral("Usuarios966"), QStringLiteral("52,53"), p.usuario))
                plan.push_back(Segun(p.previsualiza, 966));
            else if (EsPuesto(o, QStringLiteral("Usuario463"), QStringLiteral("49"), p.usuario))
                conDuplicado(Vista(463));
            else
                conDuplicado(Vista(591));
        } else if (o == QLatin1String("FacturaElectronicaTriplicado")) {
            plan.push_back(Segun(p.previsualiza, 591));
            plan.push_back(Papel(591, Duplicado));
            plan.push_back(Papel(591, Triplicado));
        } else if (o == QLatin1String("FacturaElectronica461Vista"))
            conDuplicado(Segun(p.previsualiza, 461));
        // FacturaElectronicaSinImpresion: nada.
        return plan;
    }

    const int copias = std::max(1, p.copias);
    const QString opcion = p.opcionCopias.trimmed().toUpper();
    // In preview copias isn't used: what follows the original depends on the user's letter. The
    // e-mail leaves with these originals and not with the paper copies.
    if (p.previsualiza) {
        if (p.formato == 22) return plan;
        if (p.formato == 1) {
            plan.push_back(Vista(966, Original, true));
            CopiasDelUsuario(plan, opcion, 966);
            return plan;
        }
        plan.push_back(Vista(591, p.formato == 3 ? QStringLiteral("*ORIGINAL*") : Original, true));
        // "P" asks before printing the duplicate, while "D", "T" and "C" print their copies
        // without asking. On 966, above, "P" adds nothing.
        if (opcion == QLatin1String("P"))
            plan.push_back(ConPregunta(Papel(591, Duplicado)));
        else
            CopiasDelUsuario(plan, opcion, 591);
        return plan;
    }
    // Format 222 leaves out the original and prints just the copies: with copias 3, DUPLICADO and
    // TRIPLICADO.
    if (p.formato != 222) {
        if (p.formato == 1 || p.formato == 2)
            plan.push_back(Papel(966, p.formato == 2 ? QStringLiteral("*ORIGINAL*") : Original));
        else
            plan.push_back(Papel(591, QStringLiteral("*ORIGINAL*")));
    }
    const int diseno = p.formato == 1 ? 966 : 591;
    const QString leyendas[] = {Duplicado, Triplicado, Cuadruplicado};
    // copias counts the original, hence the minus one. The limit keeps the index inside the three
    // legends; a count above 4 adds no copies.
    if (copias <= 4)
        for (int i = 0; i < copias - 1; ++i) plan.push_back(Papel(diseno, leyendas[i]));
    return plan;
}

const QStringList& OpcionesDisenoDolar() {
    // Here FacturaElectronicaSinImpresion comes last, so any other option of this list that is on
    // wins over it.
    static const QStringList o = {QStringLiteral("FacturaDolar461"),          QStringLiteral("FacturaElectronica462"),
                                  QStringLiteral("FacturaElectronica463"),    QStringLiteral("FacturaElectronica491"),
                                  QStringLiteral("FacturaElectronicaPorPuesto"), QStringLiteral("FacturaDolarCuatroCopias"),
                                  QStringLiteral("FacturaElectronicaSinImpresion")};
    return o;
}
QString OpcionDisenoDolar() { return PrimeraEncendida(OpcionesDisenoDolar()); }

// An empty or unlisted name falls to design 591 with its preview and its question; in
// PlanElectronica an unlisted name prints nothing.
Plan PlanDolar(const QString& o, qint64 usuario, qint64 punto) {
    if (o == QLatin1String("FacturaElectronicaSinImpresion")) return {};
    if (o == QLatin1String("FacturaDolarCuatroCopias"))
        return {Papel(591, Original), Papel(591, Duplicado), Papel(591, Triplicado), Papel(591, Cuadruplicado)};
    int diseno = 591;
    if (o == QLatin1String("FacturaDolar461")) {
        // Sin usuario ni punto de venta en la opción, el 461 es de todos.
        const QString u = ValorOpcion(o, QStringLiteral("Usuario")).trimmed(), pv = ValorOpcion(o, QStringLiteral("PuntoVenta")).trimmed();
        // Both conditions must hold: with Usuario "4,7" and PuntoVenta "2", user 7 gets 461 at
        // point 2 and 591 at point 3. The blank list is tested first because EsPuesto without a
        // default finds nobody.
        const bool deUsuario = u.isEmpty() || EsPuesto(o, QStringLiteral("Usuario"), QString(), usuario);
        const bool dePunto = pv.isEmpty() || pv.toLongLong() == punto;
        diseno = deUsuario && dePunto ? 461 : 591;
    } else if (o == QLatin1String("FacturaElectronica462"))
        diseno = 462;
    else if (o == QLatin1String("FacturaElectronica463"))
        diseno = EsPuesto(o, QStringLiteral("Usuario591"), QStringLiteral("4"), usuario) ? 591 : 463;
    else if (o == QLatin1String("FacturaElectronica491"))
        diseno = 491;
    else if (o == QLatin1String("FacturaElectronicaPorPuesto"))
        diseno = EsPuesto(o, QStringLiteral("Usuario491"), QStringLiteral("30"), usuario) ? 491 : 591;
    return {Vista(diseno), ConPregunta(Papel(diseno, Duplicado))};
}

// Language 2 takes design 464 and Spanish legends; any other takes 4630, whose field is
// lblOriginal_463. The question sits on the duplicate and covers the triplicate too, since a "no"
// ends the plan there.
Plan PlanExportacion(int idioma) {
    const bool castellano = idioma == 2;
    const int diseno = castellano ? 464 : 4630;
    const QString campo = castellano ? QStringLiteral("lblOriginal_464") : QStringLiteral("lblOriginal_463");
    return {{diseno, campo, Original, true, false, {}},
            {diseno, campo, castellano ? Duplicado : QStringLiteral("DUPLICATE COPY"), false, false,
             QStringLiteral("Desea Imprimir el Duplicado y Triplicado...?")},
            {diseno, campo, castellano ? Triplicado : QStringLiteral("TRIPLICATE COPY"), false, false, {}}};
}

QString TextoColumna(const Recordset& fila, const char* columna) {
    const QVariant v = fila.Valor(QLatin1String(columna));
    return v.isNull() ? QString() : Formato::Texto(v);
}

void ImprimirPlan(clsReportServer& srv, Recordset& rs, const Plan& plan, const QString& email, const QString& movil, const QString& rutina,
                  const QString& clave, const QStringList& otrosCampos) {
    for (const Impreso& i : plan) {
        // A "no" leaves the whole plan, not just this entry. It is asked outside Paso because a
        // return inside the lambda would end that step alone and the next copies would still
        // print.
        if (!i.pregunta.isEmpty() && Dialogos::Mensaje(i.pregunta, Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi) return;
        basImpresionComprobantes::Paso(rutina, QStringLiteral("diseño %1 (%2)").arg(i.diseno).arg(i.leyenda), clave, [&] {
            // The legend is set again before each report because it changes from copy to copy
            // under the same field names.
            srv.AgregarDatosReporte(i.campo, i.leyenda);
            for (const QString& c : otrosCampos) srv.AgregarDatosReporte(c, i.leyenda);
            // The copies share one recordset, so it goes back to the first row before each report;
            // an empty one isn't moved.
            if (rs.RecordCount() > 0) rs.MoveFirst();
            // ShowReportRS takes the mobile through a pointer, so it gets a local copy and the
            // caller's value stays intact for the next entry.
            QString celular = movil;
            srv.ShowReportRS(i.diseno, rs, i.vista, 1, false, i.correo ? email : QString(), i.correo ? &celular : nullptr);
        });
    }
}

} // namespace basImpresionElectronica
