/*
 * Lets the user pick an article and edit its fifteen additional bar codes. Keys typed in the code
 * or name box go through eventFilter to Elegir, which runs the search and leaves the chosen id in
 * the Tag of both boxes. Losing the focus runs Validar, which reads the article and fills the
 * boxes through MostrarCodigosBarra. Guardar compares the chosen id with mostrado_, the article
 * whose codes were last loaded, so that load must follow the choice before anything can be
 * written.
 */
#include "articles/FrmCodBarra.h"
#include "articles/basOpcionesArticulos.h"
#include "articles/clsArticulosFac.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString NombreCodBarra = QStringLiteral("FrmCodBarra");
int PxCodBarra(int twips) { return twips / basGeneral::TwipsPorPixel; }

} // namespace

ERP_REGISTRAR {
    basUsuarios::RegistrarVentanaGobernada(NombreCodBarra, QStringLiteral("mnuHerramientas"),
                                           QStringLiteral("No tiene permiso para modificar los códigos de barra de los artículos"),
                                           [] { return new FrmCodBarra(); });
}

FrmCodBarra::FrmCodBarra(QWidget* padre) : QWidget(padre) {
    setObjectName(NombreCodBarra);
    setWindowTitle(NombreCodBarra);
    setFixedSize(PxCodBarra(6100), PxCodBarra(7150));

    auto* articulo = new QLabel(QStringLiteral("Artículo"), this);
    articulo->setGeometry(PxCodBarra(120), PxCodBarra(150), PxCodBarra(700), PxCodBarra(285));
    for (int i = 0; i < 2; ++i) {
        buscar_[i] = new QLineEdit(this);
        buscar_[i]->setObjectName(QStringLiteral("TxtBuscar"));
        buscar_[i]->setProperty("Index", i);
        // Tag carries the id of the chosen article, and "0" stands for none. Elegido reads it from
        // the code box.
        buscar_[i]->setProperty("Tag", QStringLiteral("0"));
        buscar_[i]->setGeometry(PxCodBarra(i == 0 ? 840 : 1950), PxCodBarra(120), PxCodBarra(i == 0 ? 1050 : 4000), PxCodBarra(315));
        buscar_[i]->installEventFilter(this);
    }
    // Hidden box that receives the id found by the searches of clsArticulosFac; Elegir takes it
    // from here.
    aux1_ = new QLineEdit(this);
    aux1_->setObjectName(QStringLiteral("TxtAux1"));
    aux1_->hide();

    auto* rotulo = new QLabel(QStringLiteral("Código de Barra"), this);
    rotulo->setGeometry(PxCodBarra(120), PxCodBarra(560), PxCodBarra(1500), PxCodBarra(285));
    principal_ = new QLabel(this);
    principal_->setObjectName(QStringLiteral("lblCodbarra"));
    principal_->setFrameShape(QFrame::StyledPanel);
    principal_->setGeometry(PxCodBarra(1950), PxCodBarra(540), PxCodBarra(3500), PxCodBarra(315));

    QFont chica(QStringLiteral("Arial"));
    chica.setPointSizeF(8.25);
    for (int k = 1; k <= 15; ++k) {
        // Rows are 350 twips apart: box 1 starts at 1000 and box 15 at 5900, which ends at 6200,
        // just above the buttons at 6400.
        const int arriba = 1000 + (k - 1) * 350;
        // Los rótulos de siempre ("Código de Barra13" va sin blanco).
        auto* l = new QLabel(k == 13 ? QStringLiteral("Código de Barra13") : QStringLiteral("Código de Barra %1").arg(k), this);
        l->setGeometry(PxCodBarra(120), PxCodBarra(arriba + 20), PxCodBarra(1750), PxCodBarra(285));
        // The index is the number in the column name (codbarra1 to codbarra15), so position 0 of
        // the array stays null.
        barras_[k] = new QLineEdit(this);
        barras_[k]->setObjectName(QStringLiteral("TexBarra"));
        barras_[k]->setProperty("Index", k);
        barras_[k]->setFont(chica);
        barras_[k]->setGeometry(PxCodBarra(1950), PxCodBarra(arriba), PxCodBarra(3500), PxCodBarra(300));
        l->setBuddy(barras_[k]);
    }
    // Position 0 is a filler, so that the index agrees with the number in the CommandN names.
    const char* titulos[] = {nullptr, "Salir", "Limpiar", "Guardar"};
    const int izquierda[] = {0, 4300, 2800, 1300};
    for (int i = 1; i <= 3; ++i) {
        botones_[i] = new QPushButton(QString::fromLatin1(titulos[i]), this);
        botones_[i]->setObjectName(QStringLiteral("Command%1").arg(i));
        botones_[i]->setGeometry(PxCodBarra(izquierda[i]), PxCodBarra(6400), PxCodBarra(1350), PxCodBarra(450));
    }
    connect(botones_[3], &QPushButton::clicked, this, [this] {
        try {
            Guardar();
        }
        ERP_MANEJAR(NombreCodBarra + QStringLiteral(".Command3_Click"))
    });
    connect(botones_[2], &QPushButton::clicked, this, [this] { Limpiar(); });
    connect(botones_[1], &QPushButton::clicked, this, &QWidget::close);

    setTabOrder(buscar_[0], buscar_[1]);
    setTabOrder(buscar_[1], barras_[1]);
    for (int k = 1; k < 15; ++k) setTabOrder(barras_[k], barras_[k + 1]);
    setTabOrder(barras_[15], botones_[3]);
    setTabOrder(botones_[3], botones_[2]);
    setTabOrder(botones_[2], botones_[1]);

    // Las opciones del usuario (la sección) al abrir.
    basFunciones::CargarConfigUsuario();
}

FrmCodBarra::~FrmCodBarra() = default;

void FrmCodBarra::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A show event also arrives when a hidden window is shown again; centring once keeps the place
    // the user moved it to.
    if (centrada_) return;
    centrada_ = true;
    basGeneral::CentrarFormulario(this);
}

clsArticulosFac& FrmCodBarra::Articulo() {
    if (!articulo_) articulo_ = std::make_unique<clsArticulosFac>();
    return *articulo_;
}

qint64 FrmCodBarra::Elegido() const {
    return Formato::PrefijoNumerico(buscar_[0]->property("Tag").toString()).toLongLong();
}

bool FrmCodBarra::eventFilter(QObject* objeto, QEvent* evento) {
    const int cuadro = objeto == buscar_[0] ? 0 : (objeto == buscar_[1] ? 1 : -1);
    if (cuadro < 0) return QWidget::eventFilter(objeto, evento);
    try {
        if (evento->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(evento);
            const QString texto = k->text();
            // Keys without text, such as the arrows, go on to the box. Tab does carry text, so it
            // is excluded by name; otherwise it would open the search instead of moving the focus.
            if (!texto.isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) {
                // La letra abre la búsqueda y no llega al cuadro (Enter y Retroceso empiezan vacíos).
                const bool control = texto.at(0).unicode() < 32 || texto.at(0).unicode() == 127;
                Elegir(cuadro, control ? QString() : texto);
                return true;
            }
        } else if (evento->type() == QEvent::FocusOut) {
            // Dejar el cuadro hacia otro control de la ventana (no la ventana de búsqueda que se abre).
            const auto razon = static_cast<QFocusEvent*>(evento)->reason();
            if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) Validar();
        }
    }
    ERP_MANEJAR(NombreCodBarra + (evento->type() == QEvent::KeyPress ? QStringLiteral(".TxtBuscar_KeyPress")
                                                                      : QStringLiteral(".TxtBuscar_Validate")))
    return QWidget::eventFilter(objeto, evento);
}

void FrmCodBarra::Elegir(int cuadro, const QString& inicial) {
    QLineEdit* tipeado = buscar_[cuadro];
    QLineEdit* otro = buscar_[1 - cuadro];
    const qint64 seccion = basFunciones::NumeroSeccionUsuario();
    // Emptied first so that a search that writes no id counts as no choice: the method returns and
    // the previous Tag stays.
    aux1_->clear();
    clsArticulosFac& a = Articulo();
    if (cuadro == 1) a.FindNom1(aux1_, tipeado, otro, 1, 1, seccion, inicial);
    else if (basOpcionesArticulos::DelUsuario(QStringLiteral("OpcionCodBarraBusquedaCodigo"))) a.FindCodProv(aux1_, tipeado, otro, 1, 1, seccion, inicial);
    else a.FindCod1(aux1_, tipeado, otro, 1, 1, seccion, inicial);
    const QString id = aux1_->text().trimmed();
    if (id.isEmpty()) return;
    tipeado->setProperty("Tag", id);
    a.GetByKey(Formato::PrefijoNumerico(id).toLongLong());
    // A retired article (estado "B") is announced but still ends up in both Tags. The query in
    // Validar leaves it out, so mostrado_ becomes 0 and Guardar refuses to write it.
    if (a.Campos(QStringLiteral("estado")).toString().trimmed() == QLatin1String("B"))
        Dialogos::Mensaje(cuadro == 0 ? QStringLiteral("Articulo dado de baja") : QStringLiteral("Artículo dado de baja"));
    otro->setProperty("Tag", id);
}

void FrmCodBarra::Validar() {
    // Blanking either box drops the article. With id 0 no query runs, and the unopened Recordset
    // makes MostrarCodigosBarra empty the codes.
    if (buscar_[0]->text().trimmed().isEmpty() || buscar_[1]->text().trimmed().isEmpty()) {
        for (QLineEdit* t : buscar_) {
            t->setProperty("Tag", QStringLiteral("0"));
            t->clear();
        }
    }
    const qint64 id = Elegido();
    Recordset rs;
    if (id > 0) {
        QString sql = QStringLiteral("SELECT * FROM ArticulosFac WHERE estado <> 'B' AND ArticuloFacId = ?");
        basConexiones::Valores v{id};
        const qint64 seccion = basFunciones::NumeroSeccionUsuario();
        // Section 0 means the user has no section, and then articles of any section are accepted.
        if (seccion != 0) {
            sql += QStringLiteral(" AND seccionid = ?");
            v << seccion;
        }
        rs = basConexiones::GetRs(sql, v);
    }
    MostrarCodigosBarra(rs);
}

void FrmCodBarra::MostrarCodigosBarra(Recordset rs) {
    // IsNothing has to be asked first, because Validar passes a Recordset that was never opened
    // when there is no article.
    const bool hay = !rs.IsNothing() && rs.RecordCount() > 0;
    principal_->setText(hay ? basFunciones::ValorNoNulo(rs.Fields(QStringLiteral("CodBarra"))).toString() : QString());
    for (int k = 1; k <= 15; ++k)
        barras_[k]->setText(hay ? basFunciones::ValorNoNulo(rs.Fields(QStringLiteral("codbarra%1").arg(k))).toString() : QString());
    mostrado_ = hay ? rs.Valor(QStringLiteral("ArticuloFacId")).toLongLong() : 0;
}

void FrmCodBarra::Guardar() {
    basUsuarios::ExigirDerecho(QStringLiteral("guardar los códigos de barra"), this);
    const qint64 id = Elegido();
    // Sin artículo, o sin los códigos de ese artículo a la vista, no se escribe nada.
    if (id == 0 || id != mostrado_) {
        Dialogos::Mensaje(QStringLiteral("Verifique el artículo que se va a modificar..."));
        return;
    }
    QStringList columnas;
    basConexiones::Valores v;
    // Both lists grow in step, so value k belongs to placeholder k, and the id goes last because
    // the WHERE comes last. Boxes the user did not touch are written again too.
    for (int k = 1; k <= 15; ++k) {
        columnas << QStringLiteral("codbarra%1 = ?").arg(k);
        v << barras_[k]->text();
    }
    v << id;
    basConexiones::Transaccion t;
    basConexiones::Ejecutar(QStringLiteral("UPDATE ArticulosFac SET ") + columnas.join(QStringLiteral(", ")) +
                                QStringLiteral(" WHERE ArticuloFacId = ?"),
                            v);
    t.Commit();
}

void FrmCodBarra::Limpiar() {
    // Touches the screen alone: the chosen article and mostrado_ stay, so a later Guardar stores
    // the fifteen codes as blank.
    for (int k = 1; k <= 15; ++k) barras_[k]->clear();
}
