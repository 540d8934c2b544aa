/*
 * Sets up and feeds the full article search dialog on top of BuscadorArticulos: filter box, margin
 * label, replacement mark and price grid. The constructor builds the widgets, sets a default state
 * through Preparar and lets DisponerPrecios decide from the number of active sublists whether the
 * grid is shown. An opener calls Preparar again to set list, sublist, margin and conditions, which
 * the overrides hand back to the base class. MostrarPrecios fills the grid for one article, and
 * AlAceptar records whether the accepted row was an offer.
 */
#include "articles/FrmFindArticulos.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "invoicing/clsFacturador.h"
#include "platform/Grilla.h"
#include "reports/ExpresionReporte.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>

namespace {

int PxFind(int twips) { return twips / basGeneral::TwipsPorPixel; }

constexpr int AnchoCompletoFind = 12615;
constexpr int AnchoAngostoFind = 8060;
constexpr int IzquierdaPreciosFind = 8170;

} // namespace

// filtro_ and lblMargen_ are created before the call to Preparar because it writes to both.
// discont_ and precios_ come later, and DisponerPrecios needs precios_ with its columns already
// defined.
FrmFindArticulos::FrmFindArticulos(QWidget* padre)
    : BuscadorArticulos(false, QStringLiteral("FrmFindArticulos"), QStringLiteral("Buscador de Artículos"), padre) {
    // La condición de quien abre y el margen, debajo de los modos.
    filtro_ = new QLineEdit(this);
    filtro_->setObjectName(QStringLiteral("TxtFiltro"));
    filtro_->setReadOnly(true);
    filtro_->setFocusPolicy(Qt::NoFocus);
    filtro_->setGeometry(PxFind(2820), PxFind(870), PxFind(3300), PxFind(315));
    lblMargen_ = new QLabel(this);
    lblMargen_->setObjectName(QStringLiteral("lbl"));
    lblMargen_->setProperty("Index", 2);
    lblMargen_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblMargen_->setGeometry(PxFind(6160), PxFind(870), PxFind(860), PxFind(315));
    Preparar(QString(), false, true, 1, 1, 1, Importe(), {}, QString());

    // La marca de los códigos de reemplazo.
    auto* rotulo = new QLabel(QStringLiteral("Discont."), this);
    rotulo->setGeometry(PxFind(10600), PxFind(1440), PxFind(800), PxFind(300));
    discont_ = new QLineEdit(this);
    discont_->setObjectName(QStringLiteral("txtDiscont"));
    discont_->setGeometry(PxFind(11420), PxFind(1400), PxFind(1315), PxFind(380));
    rotulo->setBuddy(discont_);
    if (Opcion(QStringLiteral("OpcionUbicacionBusqueda"))) discont_->setText(QStringLiteral("USE"));
    else discont_->clear();

    // La grilla de precios.
    precios_ = new Grilla(this);
    precios_->setObjectName(QStringLiteral("FG2"));
    precios_->SetCols(6);
    precios_->SetFixedRows(0);
    precios_->SetRows(0);
    precios_->SetEditable(Grilla::NoEditable);
    precios_->setFocusPolicy(Qt::NoFocus);
    const char* titulos[] = {"ListaId", "SubListaId", "ArticulofacId", "Lista", "Sublista", "Precio"};
    for (int c = 0; c < 6; ++c) precios_->SetColKey(c, QString::fromLatin1(titulos[c]));
    // The three ids and the list name get a width of 15, which leaves Sublista and Precio as the
    // readable columns; the ids stay in each row as data.
    for (int c = 0; c < 4; ++c) precios_->SetColWidth(c, 15);
    precios_->SetColWidth(4, 2520);
    precios_->SetColAlignment(5, Grilla::DerechaCentro);
    DisponerPrecios();

    // La sección del usuario fija la sección.
    const qint64 seccion = basFunciones::NumeroSeccionUsuario();
    if (seccion > 0) {
        basFunciones::Sn_PosicionarCombo(*cmbSeccion_, seccion);
        cmbSeccion_->setEnabled(false);
        // Lines are loaded only if the section landed at index 1 or later; -1 means no entry is
        // selected, and index 0 is treated the same way.
        if (cmbSeccion_->currentIndex() >= 1)
            basFunciones::Sn_CargarCombo(*cmbLinea_,
                                         basConexiones::GetRs(QStringLiteral("SELECT LineaArtid, Nombre FROM LineaArt WHERE seccionid = ? "
                                                                             "ORDER BY Nombre"),
                                                              {seccion}),
                                         true);
    }
}

// Lays out the price grid beside the search boxes. The four boxes and the progress bar first
// return to full width, then boxes are narrowed to make room: none below two sublists, one per
// sublist from two to four (with 3, boxes 4, 2 and 3), and all four from five on.
void FrmFindArticulos::DisponerPrecios() {
    sublistas_ = int(basConexiones::GetRs(QStringLiteral("SELECT COUNT(*) FROM SubListas WHERE estado = 'A'")).Valor(0).toLongLong());
    const int n = sublistas_;
    // Indexes of text_ in the order the price rows run beside them; MostrarPrecios repeats the
    // same order to colour the rows, so both lists must change together.
    const int orden[] = {4, 2, 3, 1};
    for (int numero : orden) text_[numero]->resize(PxFind(AnchoCompletoFind), text_[numero]->height());
    progreso_->resize(PxFind(AnchoCompletoFind), progreso_->height());
    if (n < 2) {
        precios_->hide();
        return;
    }
    // Pixels turned back into twips, because the grid sizes below are added up in twips before
    // PxFind converts them.
    const int altoCuadro = text_[1]->height() * basGeneral::TwipsPorPixel;
    precios_->move(PxFind(IzquierdaPreciosFind), text_[4]->y());
    if (n < 5) {
        precios_->SetColWidth(5, 1920);
        precios_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        precios_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        precios_->resize(PxFind(60 + 2520 + 1920) + 4, PxFind(n * (altoCuadro + 25)));
        for (int k = 0; k < n; ++k) text_[orden[k]]->resize(PxFind(AnchoAngostoFind), text_[orden[k]]->height());
    } else {
        precios_->SetColWidth(5, 1455);
        precios_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        precios_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Five or more rows no longer match the boxes one to one, so the height is fixed and the
        // width of the vertical scroll bar is added to leave the price column its room.
        precios_->resize(PxFind(60 + 2520 + 1455) + precios_->verticalScrollBar()->sizeHint().width() + 4, PxFind(1545));
        for (int numero : orden) text_[numero]->resize(PxFind(AnchoAngostoFind), text_[numero]->height());
    }
    precios_->show();
}

void FrmFindArticulos::Preparar(const QString& Cadena, bool Codigo0Nombre1, bool CodigoProveedor, int TipoBusqueda, qint64 ListaId,
                                qint64 SubListaId, const Importe& UtilidadMovil, const QList<CondicionArticulos>& SqlFiltro,
                                const QString& NombreFiltro) {
    PrepararBusqueda(Cadena, Codigo0Nombre1, CodigoProveedor, TipoBusqueda);
    listaId_ = ListaId;
    sublistaId_ = SubListaId;
    cmd_[0]->setProperty("Tag", QString::number(ListaId));
    cmd_[1]->setProperty("Tag", QString::number(SubListaId));
    margen_ = UtilidadMovil;
    const QString margen = Formato::Texto(QVariant::fromValue(UtilidadMovil));
    lblMargen_->setProperty("Tag", margen);
    lblMargen_->setText(QStringLiteral("% ") + margen);
    QPalette p = filtro_->palette();
    p.setColor(QPalette::Base, Qt::white);
    // Name and conditions are taken together or not at all: a blank name discards the conditions
    // too, so no restriction is kept without a name to display.
    if (!NombreFiltro.trimmed().isEmpty() && !SqlFiltro.isEmpty()) {
        filtro_->setText(NombreFiltro.trimmed());
        QStringList descripcion;
        for (const CondicionArticulos& c : SqlFiltro) descripcion << c.columna + QStringLiteral(" = ") + Formato::Texto(c.valor);
        filtro_->setProperty("Tag", descripcion.join(QStringLiteral(" y ")));
        condiciones_ = SqlFiltro;
        p.setColor(QPalette::Text, Qt::red);
    } else {
        filtro_->setText(QStringLiteral("SIN FILTROS"));
        filtro_->setProperty("Tag", QString());
        condiciones_.clear();
        p.setColor(QPalette::Text, QApplication::palette().color(QPalette::Highlight));
    }
    filtro_->setPalette(p);
}

// Returns an empty mark while discont_ has not been created, as during the first Preparar in the
// constructor.
QString FrmFindArticulos::Marca() const { return discont_ ? discont_->text() : QString(); }

ModeloListaArticulos::Muestra FrmFindArticulos::MuestraLista() const {
    ModeloListaArticulos::Muestra m = BuscadorArticulos::MuestraLista();
    m.margen = margen_;
    m.costoEnLetras = Opcion(QStringLiteral("OpcionCostoEnLetras"));
    m.ubicacion = Opcion(QStringLiteral("OpcionUbicacionBusqueda"));
    return m;
}

void FrmFindArticulos::VaciarPrecios() { precios_->SetRows(0); }

void FrmFindArticulos::MostrarPrecios(qint64 articulo) {
    // isHidden reflects the explicit hide done by DisponerPrecios, so with fewer than two sublists
    // the query is skipped, yet the grid can be filled before the dialog itself is on screen.
    if (precios_->isHidden()) return;
    // Emptied before the query so that a failed read does not leave the prices of the previous
    // article.
    precios_->SetRows(0);
    Recordset rs;
    try {
        rs = basConexiones::GetRs(QStringLiteral("SELECT P.ListaId, P.SubListaId, P.ArticuloFacId, L.codigo AS codlis, L.nombre AS nomlis, "
                                                 "S.codigo AS codsub, S.nombre AS nomsub, P.PreUnitario FROM PreciosFac P "
                                                 "INNER JOIN listas L ON P.ListaId = L.ListaId "
                                                 "INNER JOIN SubListas S ON P.ListaId = S.ListaId AND P.SubListaId = S.SubListaId "
                                                 "WHERE P.ArticuloFacId = ? ORDER BY L.codigo, S.codigo"),
                                  {articulo});
    } catch (...) {
        return;   // la grilla queda sin renglones
    }
    const QString formato = basFunciones::OpcionUsuario(30);
    const int orden[] = {4, 2, 3, 1};
    const int altoCuadro = text_[1]->height() * basGeneral::TwipsPorPixel;
    clsFacturador facturador;
    for (; rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
        // Un renglón que no se puede calcular se saltea; los demás se muestran.
        try {
            const Importe precio = facturador.PrecioVenta(articulo, Importe::Desde(rs.Valor(QStringLiteral("PreUnitario")))).Redondear(2, Importe::Mitades::AlPar);
            const QString texto =
                formato.isEmpty() ? precio.Formato() : vbo::Format(QVariant::fromValue(precio), formato);
            const int fila = precios_->Rows();
            precios_->AgregarFila({Formato::Texto(rs.Valor(0)), Formato::Texto(rs.Valor(1)), Formato::Texto(rs.Valor(2)),
                                   rs.Valor(QStringLiteral("nomlis")).toString(), rs.Valor(QStringLiteral("nomsub")).toString(),
                                   QStringLiteral("$ ") + texto});
            precios_->SetRowHeight(fila, altoCuadro + (fila == 0 ? 23 : 7));
            // orden has four entries, so rows from the fifth on keep the grid's own colours and
            // the index stays in range.
            if (fila < 4) {
                const QPalette p = text_[orden[fila]]->palette();
                basFunciones::ColorearFila(*precios_, p.color(QPalette::Base), p.color(QPalette::Text), false, fila);
            }
        } catch (...) {
        }
    }
}

void FrmFindArticulos::AlAceptar(int fila) {
    // With the option off the global flag is left as it was. With it on, each acceptance writes
    // true or false, so an earlier offer does not linger; the eight characters compared match the
    // start of the prefix that Armar puts before offer names.
    if (!Opcion(QStringLiteral("OpcionOfertasBusqueda"))) return;
    Globales::blnOfertaElegida = Modelo().Texto(fila, 2).left(8) == QLatin1String("OFERTA!!");
}
