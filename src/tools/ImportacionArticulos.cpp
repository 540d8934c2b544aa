/*
 * Loads articles, stock, prices, sections, lines and brands from a spreadsheet into the database,
 * with one method for each sheet layout. Each load walks the sheet with Recorrer, which hands rows
 * to a lambda; a return inside that lambda skips just the current row. Loads of new articles
 * collect rows in LoteAltasPlanilla batches and save them after the walk, while missing brands,
 * sections and lines are saved at once because their ids are needed straight away. The updating
 * loads run UPDATE statements instead. The name caches and the installation constants are shared
 * by the methods of one object.
 */
#include "tools/ImportacionArticulos.h"
#include "core/ayudas/Progreso.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "tools/LoteAltasPlanilla.h"
#include "tools/PlanillaImportacion.h"
#include <QDateTime>

using basConexiones::Ejecutar;
using basConexiones::GetRsT;

namespace {

// Removes apostrophes without leaving a blank, so "D'Oro" becomes "DOro".
QString SinApostrofesArt(QString t) { return t.remove(QLatin1Char('\'')); }

/// Diez pasadas que cambian dos blancos seguidos por uno (como la carga de siempre).
QString ColapsarBlancosArt(QString t) {
    // A pass replaces separate pairs, so a run of blanks shrinks by about half: 5 become 3, then
    // 2, then 1. Ten passes reduce runs of up to 1024 blanks to one.
    for (int i = 0; i < 10; ++i) t.replace(QStringLiteral("  "), QStringLiteral(" "));
    return t.trimmed();
}

QDateTime DiaArt(int anio) { return QDateTime(QDate(anio, 1, 1), QTime(0, 0)); }

// Wraps the amount with its own type, so it travels as an Importe and not as a double.
QVariant ImporteArt(Importe v) { return QVariant::fromValue(v); }

/// La fila de stock de un artículo nuevo.
void AltaStockArt(LoteAltasPlanilla& stock, int fila, qint64 articulo, qint64 deposito) {
    // Nueva starts the row that the Poner calls below fill, so the caller's batch gains one stock
    // row per call. Quantities start at zero and both dates at 1 January 2000.
    stock.Nueva(fila);
    stock.Poner(QStringLiteral("ArticuloFacId"), articulo);
    stock.Poner(QStringLiteral("DepositoId"), deposito);
    for (const char* c : {"StkAnterior", "StkActual", "StkPedido", "StkInicial", "StkBackUp"}) stock.Poner(QLatin1String(c), 0);
    stock.Poner(QStringLiteral("FechaCorte"), DiaArt(2000));
    stock.Poner(QStringLiteral("FechaStkInicial"), DiaArt(2000));
}

/// Lo que todas las cargas de artículos escriben igual.
void FijosArt(LoteAltasPlanilla& a, const ImportacionArticulos::Constantes& k) {
    // Expects the caller to have started the article row with Nueva. CargaArticulosDosListas puts
    // CantBulto, FormatoFlete and CostoFlete again with values from the sheet, so this must run
    // before those lines.
    a.Poner(QStringLiteral("proveedorid"), 0);
    a.Poner(QStringLiteral("rubroartid"), 0);
    a.Poner(QStringLiteral("impvenid"), k.impvenid);
    a.Poner(QStringLiteral("impcomid"), k.impcomid);
    a.Poner(QStringLiteral("impcompraid1"), k.impcompraid1);
    a.Poner(QStringLiteral("impcompraid2"), k.impcompraid2);
    a.Poner(QStringLiteral("movstock"), QStringLiteral("SI"));
    a.Poner(QStringLiteral("pideprecio"), QStringLiteral("SI"));
    a.Poner(QStringLiteral("estado"), QStringLiteral("A"));
    a.Poner(QStringLiteral("formato"), QStringLiteral("#####0.00"));
    a.Poner(QStringLiteral("tomapesaje"), QStringLiteral("NO"));
    a.Poner(QStringLiteral("StkMinimo"), 0);
    a.Poner(QStringLiteral("StkMaximo"), 0);
    a.Poner(QStringLiteral("impint"), 0);
    a.Poner(QStringLiteral("UnidadId"), k.UnidadId);
    a.Poner(QStringLiteral("modeloid"), 0);
    a.Poner(QStringLiteral("Observacion"), QString());
    a.Poner(QStringLiteral("CantBulto"), 0);
    a.Poner(QStringLiteral("ArtVence"), 0);
    a.Poner(QStringLiteral("CatalogoWEB"), 0);
    a.Poner(QStringLiteral("PublicadoWeb"), 0);
    a.Poner(QStringLiteral("EsCombo"), 0);
    a.Poner(QStringLiteral("FormatoFlete"), QStringLiteral("P"));
    a.Poner(QStringLiteral("CostoFlete"), 0);
}

} // namespace

// Reads a setting such as "impvenid=3;DepositoId=2" on top of the defaults of Constantes. Keys are
// compared in lower case with blanks trimmed, a repeated key keeps its last value, and unknown
// keys are ignored. An empty setting leaves the defaults.
ImportacionArticulos::Constantes ImportacionArticulos::Constantes::DeLaInstalacion() {
    Constantes k;
    const QString texto = basGeneral::OpcionInstalacion(QStringLiteral("InstImportacionArticulos"));
    for (const QString& par : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString clave = par.section(QLatin1Char('='), 0, 0).trimmed().toLower();
        bool ok = false;
        const qint64 v = par.section(QLatin1Char('='), 1).trimmed().toLongLong(&ok);
        // A part with no "=" or with a value that is not an integer is passed over, and the
        // default stays.
        if (!ok) continue;
        if (clave == QLatin1String("impvenid")) k.impvenid = v;
        else if (clave == QLatin1String("impcomid")) k.impcomid = v;
        else if (clave == QLatin1String("impcompraid1")) k.impcompraid1 = v;
        else if (clave == QLatin1String("impcompraid2")) k.impcompraid2 = v;
        else if (clave == QLatin1String("unidadid")) k.UnidadId = v;
        else if (clave == QLatin1String("depositoid")) k.DepositoId = v;
    }
    return k;
}

// Applies the discounts one after another to what is left, instead of adding them. With 10, 5, 0
// and 0 the remainder is 0.9 * 0.95 = 0.855, so the result is 14.5 and not 15. A discount of 0
// changes nothing, and one of 100 makes the result 100.
Importe ImportacionArticulos::DescuentoCompuesto(Importe d1, Importe d2, Importe d3, Importe d4) {
    Importe queda(1);
    for (Importe d : {d1, d2, d3, d4}) queda = queda * ((Importe(100) - d) / Importe(100));
    return Importe(100) - Importe(100) * queda;
}

// The installation constants are read once here, so a later change to the setting does not affect
// this object.
ImportacionArticulos::ImportacionArticulos(const PlanillaImportacion& libro, Progreso& p, std::function<void(const QString&)> aviso)
    : libro_(libro), p_(p), aviso_(std::move(aviso)), k_(Constantes::DeLaInstalacion()) {}

void ImportacionArticulos::Aviso(int fila) {
    // The callback is optional, and calling an empty std::function would throw.
    if (aviso_) aviso_(QStringLiteral("Linea Planilla ") + QString::number(fila));
}

// Returns the id for a name from the cache, else from the table, else by adding a row. The new
// code is the row count plus one, so after 7 brands the next gets 8; with a section given, the
// rows of that section alone are counted. Table and column names are inserted into the SQL text
// and come from Marca, Seccion and Linea, while the name is bound as a parameter.
qint64 ImportacionArticulos::BuscarOAgregar(QHash<QString, qint64>& cache, const AltaPorNombre& a, const QString& nombre, int fila, int col) {
    // The key is in upper case to match the query, which ignores case: "Norte" and "NORTE" share
    // one id.
    const QString clave = nombre.toUpper();
    if (cache.contains(clave)) return cache.value(clave);
    Recordset rs = GetRsT(QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(a.id, a.tabla) + basConexiones::IgualSinMayusculas(QStringLiteral("Nombre")) +
                              QStringLiteral(" ORDER BY %1").arg(a.id),
                          {nombre});
    qint64 id = 0;
    if (!rs.Eof()) {
        id = rs.Valor(0).toLongLong();
    } else {
        // El código nuevo sigue a los que ya hay (de la sección, para una línea); la clave la da el alta.
        const qint64 codigo = (a.seccion > 0 ? GetRsT(QStringLiteral("SELECT COUNT(%1) FROM %2 WHERE seccionid = ?").arg(a.id, a.tabla), {a.seccion})
                                             : GetRsT(QStringLiteral("SELECT COUNT(%1) FROM %2").arg(a.id, a.tabla)))
                                  .Valor(0)
                                  .toLongLong() +
                              1;
        // This batch holds a single row and is saved immediately, because the id can be read from
        // it only after Grabar.
        LoteAltasPlanilla alta(a.tabla, libro_);
        alta.Nueva(fila);
        if (a.seccion > 0) alta.Poner(QStringLiteral("seccionid"), a.seccion);
        alta.Poner(QStringLiteral("Codigo"), codigo);
        alta.PonerTexto(QStringLiteral("Nombre"), nombre, col);
        alta.Poner(a.estado, QStringLiteral("A"));
        if (a.moneda) alta.Poner(QStringLiteral("SeccionMonedaId"), 1);
        alta.Grabar();
        id = alta.Valor(a.id).toLongLong();
    }
    // Found and added names are both kept, so later rows with the same name neither query nor add
    // again.
    cache.insert(clave, id);
    return id;
}

qint64 ImportacionArticulos::Marca(int fila, int col) {
    const QString nombre = libro_.Texto(fila, col);
    // An empty cell means no brand: the id is 0 and no row is added.
    if (nombre.isEmpty()) return 0;
    return BuscarOAgregar(marcas_, {QStringLiteral("OT_Marcas"), QStringLiteral("MarcaId"), QStringLiteral("estado")}, nombre, fila, col);
}

qint64 ImportacionArticulos::Seccion(int fila, int col) {
    const QString nombre = libro_.Texto(fila, col);
    if (nombre.isEmpty()) return 0;
    // The 0 means no parent section, so the new code counts the whole table; true makes the new
    // row carry SeccionMonedaId.
    return BuscarOAgregar(secciones_, {QStringLiteral("Seccion"), QStringLiteral("Seccionid"), QStringLiteral("Estado"), 0, true}, nombre, fila, col);
}

qint64 ImportacionArticulos::Linea(int fila, int col, qint64 seccion) {
    const QString nombre = SinApostrofesArt(libro_.Texto(fila, col));
    if (seccion <= 0 || nombre.isEmpty()) return 0;
    // La línea se busca por su nombre en cualquier sección.
    return BuscarOAgregar(lineas_, {QStringLiteral("LineaArt"), QStringLiteral("LineaArtid"), QStringLiteral("Estado"), seccion}, nombre, fila, col);
}

// Loads one article, one stock row and one price row from each row that has a name. Brand, section
// and line come as names and are added when missing. Column 1 serves as both the article's id and
// its code, and the same id links the three tables.
void ImportacionArticulos::CargaArticulos() {
    LoteAltasPlanilla arts(QStringLiteral("ArticulosFac"), libro_), stock(QStringLiteral("StockFac"), libro_),
        precios(QStringLiteral("PreciosFac"), libro_);
    const Importe iva = Importe::DesdeDiezmilesimos(12100);
    libro_.Recorrer({2, 1, 10, 0}, p_, [&](int f) { Aviso(f); }, [&](int f) {
        // These three run before the name test, so a row that is skipped below can still add its
        // brand, section or line. The section must come before the line, which takes its id.
        const qint64 marca = Marca(f, 19);
        const qint64 seccion = Seccion(f, 11);
        const qint64 linea = Linea(f, 12, seccion);
        QString nombre = SinApostrofesArt(libro_.Texto(f, 3));
        // A name of "0" counts as empty.
        if (nombre.isEmpty() || nombre == QLatin1String("0")) return;
        nombre = ColapsarBlancosArt(nombre);
        const qint64 id = libro_.Entero(f, 1);
        arts.Nueva(f);
        arts.Poner(QStringLiteral("ArticuloFacId"), id, 1);
        arts.Poner(QStringLiteral("Codigo"), id, 1);
        arts.PonerTexto(QStringLiteral("Nombre"), nombre, 3);
        arts.Poner(QStringLiteral("seccionid"), seccion);
        arts.Poner(QStringLiteral("lineaartid"), linea);
        arts.Poner(QStringLiteral("marcaid"), marca);
        arts.Poner(QStringLiteral("afipivaid"), 3);
        FijosArt(arts, k_);
        arts.Poner(QStringLiteral("prebase"), ImporteArt(libro_.Precio(f, 13)), 13);
        arts.PonerTexto(QStringLiteral("codpro"), SinApostrofesArt(libro_.Texto(f, 2)), 2);
        arts.Poner(QStringLiteral("CodBarra"), QString());
        const int columnas[4] = {15, 17, 18, 19};
        // The first four bar codes come from the listed columns, and codbarra5 to codbarra15 are
        // written empty.
        for (int i = 1; i <= 15; ++i) {
            const QString campo = QStringLiteral("codbarra") + QString::number(i);
            if (i <= 4) arts.PonerTexto(campo, libro_.Texto(f, columnas[i - 1]), columnas[i - 1]);
            else arts.Poner(campo, QString());
        }
        arts.Poner(QStringLiteral("pendiente"), 1);
        AltaStockArt(stock, f, id, k_.DepositoId);
        const Importe final = libro_.Precio(f, 14);
        precios.Nueva(f);
        precios.Poner(QStringLiteral("ArticuloFacId"), id, 1);
        precios.Poner(QStringLiteral("ListaId"), 1);
        precios.Poner(QStringLiteral("SubListaId"), 1);
        precios.Poner(QStringLiteral("PorBonificacion"), 0);
        precios.Poner(QStringLiteral("PorUtilidad"), 0);
        // The sheet gives the final price, and the unit price is that amount without the 1.21
        // factor: 121 gives 100. PreFinal below keeps the amount as read.
        precios.Poner(QStringLiteral("PreUnitario"), ImporteArt(PlanillaImportacion::DividirPar(final, iva, 4)), 14);
        precios.Poner(QStringLiteral("Fmodificado"), DiaArt(2022));
        for (const char* c : {"DtoFac1", "DtoFac2", "DtoFac3", "DtoFac4"}) precios.Poner(QLatin1String(c), 0);
        precios.Poner(QStringLiteral("PreFinal"), ImporteArt(final), 14);
    });
    // Saving waits for the end of the walk, so a row that fails stops the load before these
    // batches are written. Articles go first because the stock and price rows refer to their ids.
    arts.Grabar();
    stock.Grabar();
    precios.Grabar();
}

// Loads articles that have two price sublists, so each row gives one article, one stock row and
// two price rows. Section and brand arrive here as ids, in columns 5 and 2, and are stored without
// a lookup or an addition.
void ImportacionArticulos::CargaArticulosDosListas() {
    LoteAltasPlanilla arts(QStringLiteral("ArticulosFac"), libro_), stock(QStringLiteral("StockFac"), libro_),
        precios(QStringLiteral("PreciosFac"), libro_);
    libro_.Recorrer({4, 1, 10, 0}, p_, [&](int f) { Aviso(f); }, [&](int f) {
        QString nombre = libro_.Texto(f, 7);
        // Apostrophes become blanks here, so "D'Oro" ends as "D Oro". This goes before the
        // collapse, which then folds any double blank it creates.
        nombre.replace(QLatin1Char('\''), QLatin1Char(' '));
        nombre = ColapsarBlancosArt(nombre);
        if (nombre.isEmpty() || nombre == QLatin1String("0")) return;
        const qint64 id = libro_.Entero(f, 1);
        const Importe prebase = libro_.Precio(f, 8);
        arts.Nueva(f);
        arts.Poner(QStringLiteral("ArticuloFacId"), id, 1);
        arts.Poner(QStringLiteral("Codigo"), id, 1);
        arts.PonerTexto(QStringLiteral("Nombre"), nombre, 7);
        arts.Poner(QStringLiteral("seccionid"), libro_.Entero(f, 5), 5);
        arts.Poner(QStringLiteral("lineaartid"), 0);
        // The value 2 in column 29 selects 2; other values, zero included, select 3.
        arts.Poner(QStringLiteral("afipivaid"), libro_.Numero(f, 29) == Importe(2) ? 2 : 3);
        FijosArt(arts, k_);
        arts.Poner(QStringLiteral("prebase"), ImporteArt(prebase), 8);
        arts.PonerTexto(QStringLiteral("codpro"), libro_.Texto(f, 6), 6);
        arts.Poner(QStringLiteral("CodBarra"), QString());
        arts.PonerTexto(QStringLiteral("codbarra1"), libro_.Texto(f, 4), 4);
        arts.PonerTexto(QStringLiteral("codbarra2"), libro_.Texto(f, 3), 3);
        arts.PonerTexto(QStringLiteral("codbarra3"), libro_.Texto(f, 21), 21);
        for (int i = 4; i <= 6; ++i) arts.Poner(QStringLiteral("codbarra") + QString::number(i), QString());
        arts.Poner(QStringLiteral("marcaid"), libro_.Entero(f, 2), 2);
        // This line and the next two follow FijosArt on purpose: it has already put fixed values
        // in the same three fields.
        arts.Poner(QStringLiteral("CantBulto"), ImporteArt(libro_.Numero(f, 22)), 22);
        arts.Poner(QStringLiteral("FormatoFlete"), libro_.Texto(f, 9) == QLatin1String("I") ? QStringLiteral("I") : QStringLiteral("P"));
        arts.Poner(QStringLiteral("CostoFlete"), ImporteArt(libro_.Precio(f, 11)), 11);
        AltaStockArt(stock, f, id, k_.DepositoId);
        const Importe d[4] = {libro_.Porcentaje(f, 23), libro_.Porcentaje(f, 24), libro_.Porcentaje(f, 25), libro_.Porcentaje(f, 26)};
        // The four discounts are stored one by one in DtoFac1 to DtoFac4, and their combined
        // effect in PorBonificacion.
        const Importe bonif = DescuentoCompuesto(d[0], d[1], d[2], d[3]);
        // Sublist 1 takes its profit from column 12 and its final price from column 13; sublist 2
        // takes them from columns 42 and 41.
        for (int sub = 1; sub <= 2; ++sub) {
            precios.Nueva(f);
            precios.Poner(QStringLiteral("ArticuloFacId"), id, 1);
            precios.Poner(QStringLiteral("ListaId"), 1);
            precios.Poner(QStringLiteral("SubListaId"), sub);
            precios.Poner(QStringLiteral("PorBonificacion"), ImporteArt(bonif));
            precios.Poner(QStringLiteral("PorUtilidad"), ImporteArt(libro_.Numero(f, sub == 1 ? 12 : 42)), sub == 1 ? 12 : 42);
            // La sublista 2 queda con precio unitario 0, como la cargó siempre esta importación.
            precios.Poner(QStringLiteral("PreUnitario"), ImporteArt(sub == 1 ? prebase : Importe()));
            precios.Poner(QStringLiteral("Fmodificado"), DiaArt(1900));
            for (int i = 0; i < 4; ++i) precios.Poner(QStringLiteral("DtoFac") + QString::number(i + 1), ImporteArt(d[i]));
            precios.Poner(QStringLiteral("PreFinal"), ImporteArt(libro_.Precio(f, sub == 1 ? 13 : 41)), sub == 1 ? 13 : 41);
        }
    });
    arts.Grabar();
    stock.Grabar();
    precios.Grabar();
}

// Loads one article, stock row and price row per sheet row, with no test for an empty name.
// Section and line come as codes and are looked up, not added, so they must be in their tables
// beforehand; an unknown code gives id 0. The id and the code are separate columns here, 1 and 2.
void ImportacionArticulos::Articulos() {
    LoteAltasPlanilla arts(QStringLiteral("ArticulosFac"), libro_), stock(QStringLiteral("StockFac"), libro_),
        precios(QStringLiteral("PreciosFac"), libro_);
    // Sections and lines need separate caches because the same code can stand for one of each.
    QHash<qint64, qint64> porCodigoSeccion, porCodigoLinea;
    auto buscar = [&](QHash<qint64, qint64>& cache, const QString& sql, qint64 codigo) {
        auto it = cache.constFind(codigo);
        if (it != cache.constEnd()) return it.value();
        Recordset rs = GetRsT(sql, {codigo});
        // A missing code is cached as 0 too, so it is queried once however many rows repeat it.
        const qint64 id = rs.Eof() ? 0 : rs.Valor(0).toLongLong();
        cache.insert(codigo, id);
        return id;
    };
    auto formula = [&](int f, int c) { return libro_.Texto(f, c, PlanillaImportacion::PorFormula); };
    auto numeroFormula = [&](int f, int c) {
        const QString t = formula(f, c);
        // An empty cell counts as zero and is not passed on to be parsed.
        return t.isEmpty() ? Importe() : libro_.NumeroDe(f, c, t);
    };
    auto enteroFormula = [&](int f, int c) { return PlanillaImportacion::RedondearEntero(numeroFormula(f, c)); };
    PlanillaImportacion::Recorrido r{11, 2, 20, 0};
    libro_.Recorrer(r, p_, [&](int f) { Aviso(f); }, [&](int f) {
        const qint64 id = libro_.Entero(f, 1);
        arts.Nueva(f);
        arts.Poner(QStringLiteral("ArticuloFacId"), id, 1);
        arts.Poner(QStringLiteral("Codigo"), enteroFormula(f, 2), 2);
        arts.PonerTexto(QStringLiteral("Nombre"), SinApostrofesArt(libro_.Texto(f, 3)).trimmed(), 3);
        arts.Poner(QStringLiteral("seccionid"),
                   buscar(porCodigoSeccion, QStringLiteral("SELECT Seccionid FROM Seccion WHERE Codigo = ? ORDER BY Seccionid"), enteroFormula(f, 6)));
        arts.Poner(QStringLiteral("lineaartid"),
                   buscar(porCodigoLinea, QStringLiteral("SELECT LineaArtid FROM LineaArt WHERE Codigo = ? ORDER BY LineaArtid"), enteroFormula(f, 7)));
        const Importe iva = numeroFormula(f, 10);
        // A value of 2 gives 2, zero or an empty cell gives 1, and the rest, such as 21, give 3.
        arts.Poner(QStringLiteral("afipivaid"), iva == Importe(2) ? 2 : (iva.EsCero() ? 1 : 3));
        FijosArt(arts, k_);
        const Importe prebase = PlanillaImportacion::RedondearPar(numeroFormula(f, 19), 3);
        // numeroFormula accepts negative numbers, so the sign is checked here. The check uses the
        // rounded price, which is the one stored.
        if (prebase < Importe()) throw libro_.Falla(f, 19, QStringLiteral("el precio %1 es negativo").arg(prebase.Texto(3)));
        arts.Poner(QStringLiteral("prebase"), ImporteArt(prebase), 19);
        arts.Poner(QStringLiteral("codpro"), QString());
        arts.PonerTexto(QStringLiteral("CodBarra"), SinApostrofesArt(libro_.Texto(f, 34)), 34);
        for (int i = 1; i <= 6; ++i) arts.Poner(QStringLiteral("codbarra") + QString::number(i), QString());
        arts.Poner(QStringLiteral("marcaid"), 0);
        AltaStockArt(stock, f, id, k_.DepositoId);
        precios.Nueva(f);
        precios.Poner(QStringLiteral("ArticuloFacId"), id, 1);
        precios.Poner(QStringLiteral("ListaId"), 1);
        precios.Poner(QStringLiteral("SubListaId"), 1);
        precios.Poner(QStringLiteral("PorBonificacion"), 0);
        precios.Poner(QStringLiteral("PorUtilidad"), 0);
        precios.Poner(QStringLiteral("PreUnitario"), ImporteArt(PlanillaImportacion::RedondearPar(libro_.Precio(f, 32), 3)), 32);
    });
    arts.Grabar();
    stock.Grabar();
    precios.Grabar();
}

// Loads sections and their lines from one sheet, telling them apart by the length of the code: two
// characters make a section, six make a line, and other rows are skipped. A line's first two
// characters name its section, so "050012" hangs from "05". A section should come above its lines,
// unless it is already in the table.
void ImportacionArticulos::SeccionYLinea() {
    QHash<QString, qint64> porCodigoViejo;
    libro_.Recorrer({6, 1, 20, 0}, p_, [&](int f) { Aviso(f); }, [&](int f) {
        // The code stays as text because its length and leading zeros matter: "05" is stored whole
        // in CodigoVelut_Sec, while Codigo gets the number 5.
        const QString codigo = libro_.Texto(f, 1);
        if (codigo.size() != 2 && codigo.size() != 6) return;
        const QString nombre = SinApostrofesArt(libro_.Texto(f, 2));
        const std::optional<Importe> numero = PlanillaImportacion::NumeroInicial(codigo);
        if (!numero) throw libro_.Falla(f, 1, QStringLiteral("\"%1\" no es un código numérico").arg(codigo));
        const qint64 n = PlanillaImportacion::RedondearEntero(*numero);
        if (codigo.size() == 2) {
            LoteAltasPlanilla alta(QStringLiteral("Seccion"), libro_);
            alta.Nueva(f);
            alta.Poner(QStringLiteral("Codigo"), n, 1);
            alta.PonerTexto(QStringLiteral("Nombre"), nombre, 2);
            alta.Poner(QStringLiteral("Estado"), QStringLiteral("A"));
            alta.Poner(QStringLiteral("SeccionMonedaId"), 1);
            alta.Poner(QStringLiteral("CodigoVelut_Sec"), codigo);
            // The section is saved at once so its new id can serve the lines further down. If a
            // section code is repeated, the later one takes over for the lines that follow it.
            alta.Grabar();
            porCodigoViejo.insert(codigo, alta.Valor(QStringLiteral("Seccionid")).toLongLong());
            return;
        }
        const QString deSeccion = codigo.left(2);
        // A section that was not in the rows above is looked up in the table, and a failed search
        // is remembered as 0.
        if (!porCodigoViejo.contains(deSeccion)) {
            Recordset rs = GetRsT(QStringLiteral("SELECT Seccionid FROM Seccion WHERE CodigoVelut_Sec = ? ORDER BY Seccionid"), {deSeccion});
            porCodigoViejo.insert(deSeccion, rs.Eof() ? 0 : rs.Valor(0).toLongLong());
        }
        const qint64 seccion = porCodigoViejo.value(deSeccion);
        // A line whose section is not found is left out without an error, and the walk goes on.
        if (seccion == 0) return;
        LoteAltasPlanilla alta(QStringLiteral("LineaArt"), libro_);
        alta.Nueva(f);
        alta.Poner(QStringLiteral("seccionid"), seccion);
        alta.Poner(QStringLiteral("Codigo"), n, 1);
        alta.PonerTexto(QStringLiteral("Nombre"), nombre, 2);
        alta.Poner(QStringLiteral("Estado"), QStringLiteral("A"));
        alta.Poner(QStringLiteral("CodigoVelut_Lin"), codigo);
        alta.Grabar();
    });
}

// Adds rows to Seccion in a single batch saved after the walk. Column 1 gives both the id and the
// code, so the ids are set by the sheet, unlike in SeccionYLinea, which reads them back after
// saving.
void ImportacionArticulos::Lineas() {
    LoteAltasPlanilla alta(QStringLiteral("Seccion"), libro_);
    libro_.Recorrer({1, 1, 20, 15000}, p_, [&](int f) { Aviso(f); }, [&](int f) {
        const qint64 n = libro_.Entero(f, 1);
        alta.Nueva(f);
        alta.Poner(QStringLiteral("Seccionid"), n, 1);
        alta.Poner(QStringLiteral("Codigo"), n, 1);
        alta.PonerTexto(QStringLiteral("Nombre"), libro_.Texto(f, 3), 3);
        alta.Poner(QStringLiteral("Estado"), QStringLiteral("A"));
        alta.Poner(QStringLiteral("SeccionMonedaId"), 1);
    });
    alta.Grabar();
}

void ImportacionArticulos::UpdateArticulos() {
    // The statement is built once and has 18 placeholders: CodBarra, codbarra1 to codbarra15,
    // estado and the id. The values must be added in that same order.
    QString sql = QStringLiteral("UPDATE ArticulosFac SET CodBarra = ?");
    for (int i = 1; i <= 15; ++i) sql += QStringLiteral(", codbarra%1 = ?").arg(i);
    sql += QStringLiteral(", estado = ? WHERE ArticuloFacId = ?");
    libro_.Recorrer({3, 2, 0, 6000}, p_, [&](int f) { if (aviso_) aviso_(QStringLiteral("Artid: ") + QString::number(f)); }, [&](int f) {
        basConexiones::Valores v;
        // Columns 7 to 22 are 16 values: column 7 goes to CodBarra, 8 to codbarra1 and 22 to
        // codbarra15. Empty cells are written as well and replace what was stored.
        for (int c = 7; c <= 22; ++c) v << libro_.Texto(f, c, 50);
        v << libro_.Texto(f, 1, 1) << libro_.Entero(f, 2);
        Ejecutar(sql, v);
    });
}

// Spreads the bar codes of an article, one per row, over its columns. The first row of a code goes
// to CodBarra or codbarra15 and the following ones to codbarra1, codbarra2 and so on. Rows of one
// code must be together, since a code that comes back later starts a new group at slot 1.
void ImportacionArticulos::CodigosDeBarra() {
    qint64 anterior = 0;
    bool primera = true;
    int ranura = 1;
    libro_.Recorrer({2, 2, 20, 0}, p_, [&](int f) { Aviso(f); }, [&](int f) {
        const qint64 codigo = libro_.Entero(f, 2);
        const QString barra = libro_.Texto(f, 3, 50);
        // The flag is needed because anterior starts at 0, and a first row with code 0 would
        // otherwise look like a continuation.
        if (primera || codigo != anterior) {
            primera = false;
            anterior = codigo;
            ranura = 1;
            // The group has already been opened by now, so the next row of this code goes to
            // codbarra1 even if this one is empty.
            if (barra.isEmpty()) return;
            Recordset rs = GetRsT(QStringLiteral("SELECT CodBarra FROM ArticulosFac WHERE Codigo = ?"), {codigo});
            if (rs.Eof()) return;
            const QString guardado = rs.Valor(0).toString();
            // A stored code of up to 6 characters is replaced. A longer one is kept, and a
            // different new code goes to codbarra15.
            if (guardado.isEmpty() || guardado.size() <= 6)
                Ejecutar(QStringLiteral("UPDATE ArticulosFac SET CodBarra = ? WHERE Codigo = ?"), {barra, codigo});
            else if (barra != guardado)
                Ejecutar(QStringLiteral("UPDATE ArticulosFac SET codbarra15 = ? WHERE Codigo = ?"), {barra, codigo});
            return;
        }
        if (codigo <= 0) return;
        if (!barra.isEmpty() && ranura <= 15)
            Ejecutar(QStringLiteral("UPDATE ArticulosFac SET codbarra%1 = ? WHERE Codigo = ?").arg(ranura), {barra, codigo});
        // The slot advances for an empty bar code too. With B, an empty cell and C after the first
        // row, B goes to codbarra1, codbarra2 is untouched and C goes to codbarra3. Past slot 15
        // nothing is written.
        ++ranura;
    });
}

// Updates cost and unit price of existing articles from a supplier's list, matched by supplier
// code and name. It works in three steps: read and check the sheet, index the stored articles in
// memory, then update those that match. Articles that are not found are not added.
void ImportacionArticulos::Precios() {
    const Importe iva = Importe::DesdeDiezmilesimos(12100);
    // Los precios cambian con sentencias: cada uno se compara antes con su columna.
    LoteAltasPlanilla articulos(QStringLiteral("ArticulosFac"), libro_), precios(QStringLiteral("PreciosFac"), libro_);
    struct PrecioLeido {
        QString codpro, nombre;
        Importe costo, precio;
    };
    std::vector<PrecioLeido> leidos;
    libro_.Recorrer({6, 1, 20, 0}, p_, [&](int f) { Aviso(f); }, [&](int f) {
        // Sheet prices include the 1.21 factor: they are rounded first and then divided, so 60.50
        // becomes 50. Swapping the two steps could change the last decimal.
        const Importe costo = PlanillaImportacion::DividirPar(PlanillaImportacion::RedondearPar(libro_.Precio(f, 5), 2), iva, 3);
        const Importe precio = PlanillaImportacion::DividirPar(PlanillaImportacion::RedondearPar(libro_.Precio(f, 7), 2), iva, 3);
        // These two batches only check that the value suits its column; they receive no rows and
        // are not saved. Since the walk finishes before the first UPDATE, a value refused here
        // stops the load with no price changed.
        articulos.Comprobar(QStringLiteral("prebase"), ImporteArt(costo), f, 5);
        precios.Comprobar(QStringLiteral("PreUnitario"), ImporteArt(precio), f, 7);
        leidos.push_back({libro_.Texto(f, 1), libro_.Texto(f, 2), costo, precio});
    });
    // Los artículos por código de proveedor y nombre, sin mirar mayúsculas, leídos una vez: una lista
    // de un proveedor trae muchas filas de artículos que no están. De un par repetido vale el de id
    // menor; las mayúsculas de lo guardado las da el motor, como al compararlo con UPPER.
    QHash<QString, qint64> porClave;
    // The null character between the parts keeps pairs apart: without it "AB" with "C" and "A"
    // with "BC" would give the same key.
    const auto clave = [](const QString& codpro, const QString& nombre) { return codpro + QChar(0) + nombre; };
    Recordset rs = GetRsT(QStringLiteral("SELECT ArticuloFacId, UPPER(codpro), UPPER(Nombre) FROM ArticulosFac WHERE codpro IS NOT NULL AND "
                                         "Nombre IS NOT NULL ORDER BY ArticuloFacId"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString k = clave(rs.Valor(1).toString(), rs.Valor(2).toString());
        // Rows arrive ordered by id, so keeping the first one seen keeps the lowest.
        if (!porClave.contains(k)) porClave.insert(k, rs.Valor(0).toLongLong());
    }
    // Las filas que encuentran su artículo, en el orden de la planilla (la última de un artículo vale),
    // con su propio avance en la ventana de progreso.
    std::vector<std::pair<qint64, const PrecioLeido*>> cambios;
    for (const PrecioLeido& l : leidos) {
        const auto id = porClave.constFind(clave(l.codpro.toUpper(), l.nombre.toUpper()));
        // The list stores pointers into leidos, so leidos must not grow or be reordered from here
        // on.
        if (id != porClave.constEnd()) cambios.emplace_back(*id, &l);
    }
    // The progress total starts again with the matched rows, as the loop below advances once for
    // each of them.
    p_.Total(int(cambios.size()));
    p_.Texto(QStringLiteral("Actualizando %1 artículos").arg(cambios.size()));
    for (const auto& [id, l] : cambios) {
        Ejecutar(QStringLiteral("UPDATE ArticulosFac SET prebase = ? WHERE ArticuloFacId = ?"), {ImporteArt(l->costo), id});
        // The filter is the article alone, so its rows in all lists and sublists receive the same
        // unit price. PreFinal is left as it was.
        Ejecutar(QStringLiteral("UPDATE PreciosFac SET PreUnitario = ? WHERE ArticuloFacId = ?"), {ImporteArt(l->precio), id});
        p_.Avanzar();
    }
}
