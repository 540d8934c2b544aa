/*
 * Turns spreadsheet rows into new rows of Clientes, IVA, TotFac, AAA_Ventas and SociosClub. Each
 * load builds a LoteAltasPlanilla for its table, walks the sheet with Recorrer or its own loop,
 * opens a row with Nueva, fills it by field name and ends with Grabar, which writes the rows still
 * pending. The three IVA loads read their columns into CabeceraIvaPar and MontosIvaPar and share
 * AltaIvaPar to write them. A failure thrown for a cell ends the load, and batches written before
 * it can only be undone by the caller's transaction. IvaVentas2 also collects notes that
 * AvisoFinal returns, so that one is called after the load.
 */
#include "tools/ImportacionPartes.h"
#include "core/ayudas/Progreso.h"
#include "core/datos/basConexiones.h"
#include "tools/LoteAltasPlanilla.h"
#include "tools/PlanillaImportacion.h"
#include <QDateTime>
#include <QSet>

using basConexiones::GetRsT;

namespace {

QString SinApostrofesPar(QString t) { return t.remove(QLatin1Char('\'')); }

// Each pass turns pairs of blanks into one, so a run shrinks to about half: 5 become 3, then 2,
// then 1. Ten passes bring a run of up to 1024 blanks down to a single one.
QString ColapsarBlancosPar(QString t) {
    for (int i = 0; i < 10; ++i) t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return t;
}

// An invalid date becomes an empty QVariant and not some default day; a valid one is given the
// time 00:00. A load that wants a date in the column regardless has to choose it before calling,
// as CargaClientes does with NuncaPar.
QVariant FechaPar(const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(); }
QDate NuncaPar() { return QDate(1900, 1, 1); }
QVariant ImportePar(Importe v) { return QVariant::fromValue(v); }

qint64 EnteroPar(Importe v) { return PlanillaImportacion::RedondearEntero(v); }

/// El número de una parte del texto "A-0003-00001234" de la celda (fila, col): vacío o sin número = 0;
/// uno que no cabe en un importe es la falla de la celda.
Importe NumeroTextoPar(const PlanillaImportacion& libro, int fila, int col, const QString& t) {
    // Only the out-of-range reading goes on to NumeroDe, which receives the cell's position for
    // its failure; in the other cases v is returned as the reading left it.
    Importe v;
    if (PlanillaImportacion::LeerNumeroInicial(t, v) == Importe::Lectura::FueraDeRango) return libro.NumeroDe(fila, col, t);
    return v;
}

/// Las columnas de cabecera de una fila del libro de IVA.
struct CabeceraIvaPar {
    // IvaVentas1 keeps one header across rows, while IvaVentas2 and IvaCompras build a new one for
    // each row, so there a field that is not read falls back to its default.
    qint64 cuenta = 0;
    QString nombre, cuit, ingBrutos, letra;
    qint64 tipo = 0, prefijo = 0, nro = 0;
    // Both sales loads set ddjj equal to fecha; IvaCompras reads fecha from column 14 and ddjj
    // from column 2.
    QDate fecha, ddjj;
};

struct MontosIvaPar {
    // An amount that a format does not bring keeps the default Importe and is written all the
    // same: the sales loads set neither exento nor the percepIva pair.
    Importe exento, noGravado, gravado, ivaInsc, ivaInscPje, percepIva, percepIvaPje, total;
    QString obs;
};

// Adds one row to the batch without writing it, so the load must still call Grabar. campoObs is a
// parameter because the loads put m.obs in different fields: "Detalle" for IvaVentas2, "obs" for
// the other two. colNombre and colObs are the sheet columns that a failure will name.
void AltaIvaPar(LoteAltasPlanilla& iva, int fila, const CabeceraIvaPar& c, const MontosIvaPar& m, const QString& campoObs,
                const int colNombre, const int colObs) {
    // Nueva has to come first: it may write a full batch, and it sets the sheet row that failures
    // of the following Poner calls report.
    iva.Nueva(fila);
    iva.Poner(QStringLiteral("CuentaContableId"), c.cuenta);
    iva.Poner(QStringLiteral("ClienteId"), 0);
    // Blanks are collapsed before the length is checked, so a name padded with blanks fails only
    // if its shortened form is still too long.
    iva.PonerTexto(QStringLiteral("Nombre"), ColapsarBlancosPar(c.nombre), colNombre);
    iva.PonerTexto(QStringLiteral("CUIT"), c.cuit, 0);
    iva.PonerTexto(QStringLiteral("IngBrutos"), c.ingBrutos, 0);
    iva.Poner(QStringLiteral("TipoComprobanteId"), c.tipo);
    iva.Poner(QStringLiteral("Fecha"), FechaPar(c.fecha));
    iva.Poner(QStringLiteral("DDJJ"), FechaPar(c.ddjj));
    iva.PonerTexto(QStringLiteral("Letra"), c.letra, 0);
    iva.Poner(QStringLiteral("Prefijo"), c.prefijo);
    iva.Poner(QStringLiteral("Nro"), c.nro);
    iva.Poner(QStringLiteral("Exento"), ImportePar(m.exento));
    iva.Poner(QStringLiteral("NoGravado"), ImportePar(m.noGravado));
    iva.Poner(QStringLiteral("Gravado"), ImportePar(m.gravado));
    iva.Poner(QStringLiteral("IVAInsc"), ImportePar(m.ivaInsc));
    iva.Poner(QStringLiteral("IVAInscPje"), ImportePar(m.ivaInscPje));
    iva.Poner(QStringLiteral("PercepIVA"), ImportePar(m.percepIva));
    iva.Poner(QStringLiteral("PercepIVAPje"), ImportePar(m.percepIvaPje));
    iva.Poner(QStringLiteral("Total"), ImportePar(m.total));
    iva.PonerTexto(campoObs, m.obs, colObs);
}

} // namespace

// The workbook and the progress object are kept by reference and must outlive this object. aviso
// may be empty, since it is tested before each call.
ImportacionPartes::ImportacionPartes(const PlanillaImportacion& libro, Progreso& p, std::function<void(const QString&)> aviso)
    : libro_(libro), p_(p), aviso_(std::move(aviso)) {}

void ImportacionPartes::Aviso(int fila) {
    if (aviso_) aviso_(QStringLiteral("Linea Planilla ") + QString::number(fila));
}

// FormaCuit gives an empty text for whatever it does not take as a CUIT, and that empty text is
// what the caller stores. The rejected text goes to cuitsVacios_, which grows for as long as the
// object lives and is never cleared here.
QString ImportacionPartes::CuitOVacio(int fila, int col) {
    const QString texto = libro_.Texto(fila, col);
    const QString cuit = PlanillaImportacion::FormaCuit(texto);
    // A blank cell is not noted, because nothing was lost. The cell's text goes into the last arg,
    // so a "%1" typed in the sheet is not replaced by the row or column number.
    if (cuit.isEmpty() && !texto.trimmed().isEmpty())
        cuitsVacios_ << QStringLiteral("fila %1, columna %2: \"%3\"").arg(fila).arg(col).arg(texto.left(40));
    return cuit;
}

QString ImportacionPartes::AvisoFinal() const {
    if (cuitsVacios_.isEmpty()) return {};
    // At most 20 rows are listed and the rest are counted: with 23 notes the message has 20 lines
    // and then "y 3 filas más".
    constexpr int Nombradas = 20;
    QStringList l = cuitsVacios_.mid(0, Nombradas);
    if (cuitsVacios_.size() > Nombradas) l << QStringLiteral("y %1 filas más").arg(cuitsVacios_.size() - Nombradas);
    const QString cuantas = cuitsVacios_.size() == 1 ? QStringLiteral("1 fila") : QStringLiteral("%1 filas").arg(cuitsVacios_.size());
    // Both texts go in a single arg call, which replaces them at once; a file name containing "%2"
    // would otherwise be altered by the second replacement.
    return QStringLiteral("Planilla %1: el CUIT quedó vacío en %2 (no es NN-NNNNNNNN-N ni once cifras):\n")
               .arg(libro_.NombreArchivo(), cuantas) +
           l.join(QLatin1Char('\n'));
}

// The match is exact after trimming and upper-casing, accents included: " Tucumán " gives 14,
// while "Tucuman" without its accent gives 3. The table is static, so it is built once and not for
// each row.
int ImportacionPartes::ProvinciaAfip(const QString& texto) {
    static const QHash<QString, int> provincias{
        {QStringLiteral("BUENOS AIRES"), 1}, {QStringLiteral("CIUDAD AUTONÓMA DE BUENOS AIRES"), 0}, {QStringLiteral("CATAMARCA"), 2},
        {QStringLiteral("CHACO"), 16}, {QStringLiteral("CHUBUT"), 17}, {QStringLiteral("CORRIENTES"), 4},
        {QStringLiteral("ENTRE RÍOS"), 5}, {QStringLiteral("FORMOSA"), 18}, {QStringLiteral("JUJUY"), 6},
        {QStringLiteral("LA PAMPA"), 21}, {QStringLiteral("LA RIOJA"), 8}, {QStringLiteral("MENDOZA"), 7},
        {QStringLiteral("MISIONES"), 19}, {QStringLiteral("NEUQUÉN"), 20}, {QStringLiteral("RÍO NEGRO"), 22},
        {QStringLiteral("SALTA"), 9}, {QStringLiteral("SAN JUAN"), 10}, {QStringLiteral("SAN LUIS"), 11},
        {QStringLiteral("SANTA CRUZ"), 23}, {QStringLiteral("SANTA FE"), 12}, {QStringLiteral("SANTIAGO DEL ESTERO"), 13},
        {QStringLiteral("TIERRA DEL FUEGO"), 24}, {QStringLiteral("TUCUMÁN"), 14}};
    return provincias.value(texto.trimmed().toUpper(), 3);
}

// Only the abbreviations are recognised, in either case and with blanks around them: " rm " gives
// 6, but a condition written out in words gives 5, as does an empty cell.
int ImportacionPartes::ResponsableAfip(const QString& texto) {
    const QString t = texto.trimmed().toUpper();
    if (t == QLatin1String("RI")) return 1;
    if (t == QLatin1String("EX")) return 4;
    if (t == QLatin1String("MT") || t == QLatin1String("RM")) return 6;
    return 5;
}

// Adds only accounts that Clientes does not have yet; existing ones are left untouched. When an
// account is repeated in the sheet, its first row wins and the later ones are skipped without
// notice.
void ImportacionPartes::Proveedores() {
    LoteAltasPlanilla cli(QStringLiteral("Clientes"), libro_);
    QSet<qint64> nuevos;
    libro_.Recorrer({6, 1, 20, 0}, p_, [&](int f) { Aviso(f); }, [&](int f) {
        const qint64 cuenta = libro_.Entero(f, 1);
        // The set is needed besides the query below: a new row may still be pending in the batch,
        // where the SELECT cannot find it, and a repeated account would be added twice.
        if (cuenta <= 0 || nuevos.contains(cuenta)) return;
        if (!GetRsT(QStringLiteral("SELECT ClienteId FROM Clientes WHERE NroCtaCte = ?"), {cuenta}).Eof()) return;
        nuevos.insert(cuenta);
        const QString cuit = libro_.Texto(f, 21);
        // Trece caracteres son un CUIT con sus guiones: tiene que tener esa forma.
        const bool conCuit = cuit.size() == 13;
        // This stops the whole load instead of skipping the row. A text of any other length is not
        // an error: it is taken as a document number further down.
        if (conCuit && PlanillaImportacion::FormaCuit(cuit).isEmpty())
            throw libro_.Falla(f, 21, QStringLiteral("\"%1\" no es un CUIT (NN-NNNNNNNN-N)").arg(cuit));
        const qint64 numero = libro_.Entero(f, 6);
        cli.Nueva(f);
        cli.Poner(QStringLiteral("NroCtaCte"), cuenta, 1);
        cli.Poner(QStringLiteral("CategoriaId"), 1);
        cli.Poner(QStringLiteral("SeccionId"), 0);
        cli.PonerTexto(QStringLiteral("Nombre"), libro_.Texto(f, 2), 2);
        cli.PonerTexto(QStringLiteral("Calle"), libro_.Texto(f, 5), 5);
        cli.Poner(QStringLiteral("Nro"), numero, 6);
        cli.Poner(QStringLiteral("Piso"), QString());
        cli.Poner(QStringLiteral("Dpto"), QString());
        // The text is cut to 4 characters before PonerTexto, so a longer cell is shortened instead
        // of failing; Nombre, Calle and Localidad are not cut and do stop the load when too long.
        cli.PonerTexto(QStringLiteral("CodPostal"), libro_.Texto(f, 9).left(4), 9);
        cli.PonerTexto(QStringLiteral("Localidad"), libro_.Texto(f, 7), 7);
        // La provincia sale del número de la columna 6 (la del número de calle), como lo hizo
        // siempre esta carga: ningún nombre de provincia coincide y queda 3.
        cli.Poner(QStringLiteral("AFIPProvinciaId"), ProvinciaAfip(QString::number(numero)));
        cli.Poner(QStringLiteral("AFIPResponsableId"), ResponsableAfip(libro_.Texto(f, 20)));
        cli.Poner(QStringLiteral("CUIT"), conCuit ? cuit : QString());
        // Only "CONTADO", in upper or lower case, gives 0; an empty cell or any other text gives
        // 2.
        cli.Poner(QStringLiteral("FormaPagoId"), libro_.Texto(f, 18).toUpper() == QLatin1String("CONTADO") ? 0 : 2);
        cli.Poner(QStringLiteral("ValoresA"), 0);
        // conCuit decides CUIT, AFIPDocumentoId and NroDoc, and the three must stay in step: with
        // a CUIT they are the CUIT, 80 and "0"; without one they are empty, 96 and the cell's text
        // less its apostrophes.
        cli.Poner(QStringLiteral("AFIPDocumentoId"), conCuit ? 80 : 96);
        cli.PonerTexto(QStringLiteral("NroDoc"), conCuit ? QStringLiteral("0") : SinApostrofesPar(cuit), 21);
        cli.PonerTexto(QStringLiteral("MOVIL"), libro_.Texto(f, 11).left(20), 11);
        cli.PonerTexto(QStringLiteral("Tel1"), libro_.Texto(f, 9).left(10), 9);
        cli.Poner(QStringLiteral("Fax"), QString());
        cli.PonerTexto(QStringLiteral("Email"), libro_.Texto(f, 12), 12);
        cli.Poner(QStringLiteral("FAlta"), FechaPar(libro_.Fecha(f, 4, true)), 4);
        cli.Poner(QStringLiteral("NombreFantasia"), QString());
    });
    cli.Grabar();
}

// Unlike Proveedores, it takes the client's id from the sheet and does not query Clientes before
// adding, so the numbers in column 1 have to be free in the table.
void ImportacionPartes::CargaClientes() {
    LoteAltasPlanilla cli(QStringLiteral("Clientes"), libro_);
    libro_.Recorrer({2, 1, 0, 0}, p_, [&](int f) { Aviso(f); }, [&](int f) {
        const QString nombre = SinApostrofesPar(libro_.Texto(f, 2));
        const qint64 numero = libro_.Entero(f, 1);
        // Both conditions are needed to skip a row: one with a name is loaded even if its number
        // is 0, and one without a name is loaded if its number is 2 or more.
        if (nombre.isEmpty() && numero <= 1) return;
        const QString calle = SinApostrofesPar(libro_.Texto(f, 4));
        cli.Nueva(f);
        // The same number serves as id and as current account.
        cli.Poner(QStringLiteral("ClienteId"), numero, 1);
        cli.Poner(QStringLiteral("NroCtaCte"), numero, 1);
        cli.PonerTexto(QStringLiteral("Nombre"), nombre, 2);
        cli.Poner(QStringLiteral("CategoriaId"), 1);
        cli.PonerTexto(QStringLiteral("Calle"), calle, 4);
        cli.Poner(QStringLiteral("Nro"), 0);
        cli.PonerTexto(QStringLiteral("Localidad"), libro_.Texto(f, 5), 5);
        cli.Poner(QStringLiteral("AFIPProvinciaId"), 1);
        cli.Poner(QStringLiteral("AFIPPaisId"), 179);
        cli.PonerTexto(QStringLiteral("NombreFantasia"), calle, 4);
        cli.PonerTexto(QStringLiteral("RamoActividad"), SinApostrofesPar(libro_.Texto(f, 11)), 11);
        cli.Poner(QStringLiteral("AFIPDocumentoId"), 96);
        cli.PonerTexto(QStringLiteral("NroDoc"), libro_.Texto(f, 13).left(10), 13);
        cli.Poner(QStringLiteral("AFIPResponsableId"), 5);
        for (const char* c : {"CUIT", "Tel2", "Fax", "WEB"}) cli.Poner(QLatin1String(c), QString());
        // Apostrophes go first and the cut comes after, so the 20 characters kept are all useful
        // ones.
        cli.PonerTexto(QStringLiteral("Tel1"), SinApostrofesPar(libro_.Texto(f, 7)).left(20), 7);
        cli.PonerTexto(QStringLiteral("Email"), SinApostrofesPar(libro_.Texto(f, 22)), 22);
        cli.Poner(QStringLiteral("FormaPagoId"), 2);
        const QDate alta = libro_.Fecha(f, 9, true);
        // A missing or unreadable date is stored as 1 January 1900, so FAlta and FBaja hold a date
        // in each row added here.
        cli.Poner(QStringLiteral("FAlta"), FechaPar(alta.isValid() ? alta : NuncaPar()));
        const QDate baja = libro_.Fecha(f, 10, true);
        cli.Poner(QStringLiteral("FBaja"), FechaPar(baja.isValid() ? baja : NuncaPar()));
        cli.Poner(QStringLiteral("VendF"), FechaPar(NuncaPar()));
        cli.PonerTexto(QStringLiteral("marca1"), libro_.Texto(f, 16), 16);
        cli.PonerTexto(QStringLiteral("marca2"), libro_.Texto(f, 18), 18);
        cli.PonerTexto(QStringLiteral("marca3"), libro_.Texto(f, 14), 14);
    });
    cli.Grabar();
}

// One receipt may take several rows of the sheet, one for each rate. Each row with a total gives
// its own IVA row, and those under a named row repeat its header.
void ImportacionPartes::IvaVentas1() {
    LoteAltasPlanilla iva(QStringLiteral("IVA"), libro_);
    // Declared outside the row function on purpose: it carries the header down to the rows without
    // a name. Inside, those rows would be written with no account, date or number.
    CabeceraIvaPar c;
    libro_.Recorrer({10, 14, 20, 0}, p_, [&](int f) { Aviso(f); }, [&](int f) {
        if (!libro_.Vacia(f, 3)) {
            // Una fila con nombre abre un comprobante; las que siguen sin nombre son otras alícuotas de él.
            c.cuenta = libro_.Entero(f, 1);
            c.nombre = libro_.Texto(f, 3);
            c.cuit = libro_.Cuit(f, 5);
            c.ingBrutos = libro_.Texto(f, 4, 20);
            c.tipo = libro_.Entero(f, 12);
            c.fecha = libro_.Fecha(f, 2);
            c.ddjj = c.fecha;
            c.letra = libro_.Texto(f, 13, 2);
            c.prefijo = libro_.PuntoDeVenta(f, 7);
            c.nro = libro_.NumeroComprobante(f, 8);
        }
        MontosIvaPar m;
        m.noGravado = libro_.Numero(f, 19);
        m.gravado = libro_.Numero(f, 15);
        m.ivaInsc = libro_.Numero(f, 16);
        m.ivaInscPje = libro_.Porcentaje(f, 14);
        // The total is computed, not read: 100 taxed, 50 untaxed and 21 of IVA give 171.
        m.total = m.gravado + m.noGravado + m.ivaInsc;
        m.obs = libro_.Texto(f, 9);
        // The test comes after the header is read, so a named row with a zero total is not written
        // but still passes its header to the rows below.
        if (m.total.EsCero()) return;
        AltaIvaPar(iva, f, c, m, QStringLiteral("obs"), 3, 9);
    });
    iva.Grabar();
}

// Here each row is a whole receipt, and its letter, point of sale and number come out of the
// single text in column 2.
void ImportacionPartes::IvaVentas2() {
    LoteAltasPlanilla iva(QStringLiteral("IVA"), libro_);
    libro_.Recorrer({2, 1, 20, 0}, p_, [&](int f) { Aviso(f); }, [&](int f) {
        CabeceraIvaPar c;
        const QString comprobante = libro_.Texto(f, 2);
        // "A-0003-00001234" gives "A", "0003" and "00001234". value() returns an empty text for a
        // part that is missing, which reads as 0 and is then put to the two Exigir checks below.
        const QStringList partes = comprobante.split(QLatin1Char('-'));
        c.cuenta = 886;
        c.nombre = libro_.Texto(f, 3);
        c.letra = partes.value(0).trimmed();
        // Catches texts with no dash or with something else in front: a cell "FACTURA 12" is a
        // single part of 10 characters and stops the load.
        if (c.letra.size() > 2) throw libro_.Falla(f, 2, QStringLiteral("\"%1\" no es un comprobante (letra-punto de venta-número)").arg(comprobante.left(40)));
        // The comparison is case-sensitive: "A" gives 10, and any other letter, or none, gives 20.
        c.tipo = c.letra == QLatin1String("A") ? 10 : 20;
        c.fecha = libro_.Fecha(f, 1);
        c.ddjj = c.fecha;
        c.prefijo = EnteroPar(NumeroTextoPar(libro_, f, 2, partes.value(1)));
        c.nro = EnteroPar(NumeroTextoPar(libro_, f, 2, partes.value(2)));
        // Both checks run before the zero-total test, so a malformed receipt stops the load even
        // on a row that would not have been written.
        libro_.ExigirPuntoDeVenta(f, 2, c.prefijo);
        libro_.ExigirNumeroComprobante(f, 2, c.nro);
        MontosIvaPar m;
        m.gravado = libro_.Numero(f, 5);
        m.ivaInsc = libro_.Numero(f, 6);
        m.ivaInscPje = libro_.Porcentaje(f, 12);
        m.total = m.gravado + m.ivaInsc;
        m.obs = comprobante;
        if (m.total.EsCero()) return;
        // Once cifras vuelven con sus guiones; otro texto (el "0" o el documento de un consumidor
        // final) se graba vacío y se nombra al final. Solo en las filas que se graban: la que se
        // saltea por su total en cero no se nombra.
        c.cuit = CuitOVacio(f, 4);
        AltaIvaPar(iva, f, c, m, QStringLiteral("Detalle"), 3, 2);
    });
    iva.Grabar();
}

// Uses its own loop because the end is marked by a word in the sheet. A row gives an IVA entry
// only if column 3 has a name and the total is not zero.
void ImportacionPartes::IvaCompras() {
    LoteAltasPlanilla iva(QStringLiteral("IVA"), libro_);
    const int ultima = libro_.UltimaFila();
    // Data begins on row 11, so the first 10 are not counted: a last row of 25 gives 15 steps. A
    // sheet of 10 rows or fewer gives 0 and the loop does not run.
    p_.Total(std::max(0, ultima - 10));
    for (int f = 11; f <= ultima; ++f) {
        // Tested before anything else is read from the row, since column 2 is also read as the
        // ddjj date and the word would not be one. Without a "FIN" the loop runs to the last row.
        if (libro_.Texto(f, 2).toUpper() == QLatin1String("FIN")) break;
        if (!libro_.Vacia(f, 3)) {
            CabeceraIvaPar c;
            c.cuenta = libro_.Entero(f, 1);
            c.nombre = libro_.Texto(f, 3);
            c.cuit = libro_.Cuit(f, 4);
            c.ingBrutos = libro_.Texto(f, 5, 20);
            c.tipo = libro_.Entero(f, 13);
            c.fecha = libro_.Fecha(f, 14);
            c.ddjj = libro_.Fecha(f, 2);
            c.letra = libro_.Texto(f, 27, 2);
            c.prefijo = libro_.PuntoDeVenta(f, 9);
            c.nro = libro_.NumeroComprobante(f, 10);
            MontosIvaPar m;
            m.exento = libro_.Numero(f, 24);
            m.noGravado = libro_.Numero(f, 16);
            m.gravado = libro_.Numero(f, 15);
            m.ivaInsc = libro_.Numero(f, 18);
            m.ivaInscPje = libro_.Porcentaje(f, 17, 100);
            m.percepIva = libro_.Numero(f, 21);
            m.percepIvaPje = libro_.Porcentaje(f, 19, 100);
            // The total is taken from its column and not added up as in the sales loads, so it is
            // not compared with the other amounts.
            m.total = libro_.Numero(f, 22);
            m.obs = libro_.Texto(f, 26);
            if (!m.total.EsCero()) AltaIvaPar(iva, f, c, m, QStringLiteral("obs"), 3, 26);
        }
        // Outside the if, so rows without a name also move the progress forward.
        Aviso(f);
        p_.Avanzar();
    }
    iva.Grabar();
}

// Copies each visited row to TotFac with no filter of its own, zero totals included. The sheet
// column goes with each value so that an overflow names its cell; dtorgo_t and estado_t are fixed.
void ImportacionPartes::CabDetTot() {
    LoteAltasPlanilla tot(QStringLiteral("TotFac"), libro_);
    libro_.Recorrer({2, 1, 0, 0}, p_, [&](int f) { Aviso(f); }, [&](int f) {
        tot.Nueva(f);
        tot.PonerTexto(QStringLiteral("tipooo_t"), libro_.Texto(f, 1), 1);
        tot.PonerTexto(QStringLiteral("letraa_t"), libro_.Texto(f, 2), 2);
        tot.Poner(QStringLiteral("sucurs_t"), libro_.PuntoDeVenta(f, 3), 3);
        tot.Poner(QStringLiteral("numero_t"), libro_.NumeroComprobante(f, 4), 4);
        tot.Poner(QStringLiteral("fecemi_t"), FechaPar(libro_.Fecha(f, 5)), 5);
        tot.Poner(QStringLiteral("ivains_t"), ImportePar(libro_.Numero(f, 6)), 6);
        tot.Poner(QStringLiteral("ivanin_t"), ImportePar(libro_.Numero(f, 7)), 7);
        tot.Poner(QStringLiteral("exento_t"), ImportePar(libro_.Numero(f, 9)), 9);
        tot.Poner(QStringLiteral("totall_t"), ImportePar(libro_.Numero(f, 10)), 10);
        tot.Poner(QStringLiteral("gravad_t"), ImportePar(libro_.Numero(f, 8)), 8);
        tot.Poner(QStringLiteral("impint_t"), ImportePar(libro_.Numero(f, 11)), 11);
        tot.Poner(QStringLiteral("codcli_t"), libro_.Entero(f, 13), 13);
        tot.Poner(QStringLiteral("dtorgo_t"), 0);
        tot.Poner(QStringLiteral("estado_t"), QStringLiteral("A"));
    });
    tot.Grabar();
}

void ImportacionPartes::ActualizaDesdePlanilla() {
    LoteAltasPlanilla ventas(QStringLiteral("AAA_Ventas"), libro_);
    // Cleans an amount typed as text: the comma becomes a point and, when pesos is set, the "$" is
    // dropped, so "$ 12,50" is read as 12.50. An empty result gives the default Importe without
    // calling NumeroDe. The quantity in column 9 is read without pesos, so a "$" there is left in
    // the text.
    auto numero = [&](int f, int c, bool pesos) {
        QString t = libro_.Texto(f, c);
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        if (pesos) t.remove(QLatin1Char('$'));
        t = t.trimmed();
        return t.isEmpty() ? Importe() : libro_.NumeroDe(f, c, t);
    };
    // Toda fila hasta el corte se escribe, también las vacías; más de 50 vacías seguidas terminan.
    int vacias = 0;
    // The 51 extra rows let the count of blanks end the loop. If row 10 is the last and has column
    // 1 filled, tope is 61: rows 11 to 60 are added as 50 blank rows and row 61 stops before
    // Nueva. 99000 is the ceiling in any case.
    const int tope = std::min(99000, libro_.UltimaFila() + 51);
    // Counts from row 2 to the last used one, leaving out the blank rows after it: a last row of
    // 10 gives 9.
    p_.Total(std::max(0, std::min(tope, libro_.UltimaFila()) - 1));
    for (int f = 2; f <= tope; ++f) {
        // Only column 1 decides whether a row counts as blank; its other columns are still loaded.
        if (libro_.Vacia(f, 1)) {
            if (++vacias > 50) break;
        } else {
            // A filled row restarts the count, so gaps of up to 50 rows inside the data do not cut
            // the load.
            vacias = 0;
        }
        ventas.Nueva(f);
        ventas.Poner(QStringLiteral("CodigoCombustible"), libro_.Entero(f, 2), 2);
        ventas.PonerTexto(QStringLiteral("Combustible"), SinApostrofesPar(libro_.Texto(f, 3)), 3);
        ventas.PonerTexto(QStringLiteral("CodigoCliente"), SinApostrofesPar(libro_.Texto(f, 5)), 5);
        ventas.PonerTexto(QStringLiteral("NombreCliente"), SinApostrofesPar(libro_.Texto(f, 6)), 6);
        ventas.Poner(QStringLiteral("cantidad"), ImportePar(numero(f, 9, false)), 9);
        ventas.Poner(QStringLiteral("unitario"), ImportePar(numero(f, 10, true)), 10);
        ventas.Poner(QStringLiteral("interno"), ImportePar(numero(f, 11, true)), 11);
        ventas.Poner(QStringLiteral("TotSinIva"), ImportePar(numero(f, 13, true)), 13);
        ventas.Poner(QStringLiteral("TotConIva"), ImportePar(numero(f, 14, true)), 14);
        ventas.PonerTexto(QStringLiteral("NroFactura"), SinApostrofesPar(libro_.Texto(f, 18)), 18);
        ventas.Poner(QStringLiteral("Fecha"), FechaPar(libro_.Fecha(f, 17, true)), 17);
        if (aviso_) aviso_(QString::number(f));
        p_.Avanzar();
    }
    ventas.Grabar();
}

// Adds a member for each row visited, without looking for repeated numbers or members already in
// the table.
void ImportacionPartes::SociosClub() {
    LoteAltasPlanilla socios(QStringLiteral("SociosClub"), libro_);
    libro_.Recorrer({2, 1, 20, 15000}, p_, [&](int f) { Aviso(f); }, [&](int f) {
        socios.Nueva(f);
        socios.Poner(QStringLiteral("NroSocio"), libro_.Entero(f, 1), 1);
        socios.Poner(QStringLiteral("NroGrupo"), libro_.Entero(f, 2), 2);
        socios.PonerTexto(QStringLiteral("Tipo"), libro_.Texto(f, 3), 3);
        socios.PonerTexto(QStringLiteral("Nombre"), libro_.Texto(f, 4), 4);
        socios.Poner(QStringLiteral("Dni"), libro_.Entero(f, 5), 5);
        // Pairs each field with its sheet column for values stored as plain text, Nacimiento among
        // them, so it is not checked as a date. The names must be spelled as in the table, because
        // they are used to find the field.
        const std::pair<const char*, int> textos[] = {{"Nacimiento", 6},   {"Direccion", 8},   {"Barrio", 9},      {"Telefono1", 10},
                                                      {"Telefono2", 11},   {"Inactivo", 12},   {"GrupoSang", 15},  {"Sexo", 16},
                                                      {"OcipacionP", 18},  {"OcipacionM", 19}, {"Medicamento", 20}, {"Recomend", 23},
                                                      {"Email", 24}};
        for (const auto& [campo, col] : textos) socios.PonerTexto(QLatin1String(campo), libro_.Texto(f, col), col);
    });
    socios.Grabar();
}
