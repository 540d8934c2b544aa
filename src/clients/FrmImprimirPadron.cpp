/*
 * Offers the printed listings of the register, and registers the routines for the record card and
 * the envelope that are called with a clsClientes already in use. The constructor creates the
 * controls and hides the optional ones, LlenarListas shows again what the installation's options
 * allow, and Acomodar stacks whatever is not hidden, so those three steps must keep that order.
 * Imprimir then turns the chosen entries into arguments for the clsClientes listings. The same
 * radio button can mean different listings in different installations, so its title and its branch
 * in Imprimir have to change together.
 */
#include "clients/FrmImprimirPadron.h"
#include "clients/FrmClientes.h"
#include "clients/basPadron.h"
#include "clients/clsClientes.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// El sobre imprime lo que muestran los cuadros de la ventana del padrón que tiene esa parte: el
// nombre, la calle, el número, el código postal, la localidad y la provincia. Sin esa ventana,
// lo que tiene la fila de la clase.
clsClientes::CuadrosSobre CuadrosSobrePadron(clsClientes& c) {
    for (QWidget* w : QApplication::allWidgets()) {
        const auto* padron = qobject_cast<FrmClientes*>(w);
        // The window is recognised by the address of its clsClientes, not by the record id, so
        // with several register windows open the texts come from the one that owns this very
        // object.
        if (!padron || padron->Clase() != &c) continue;
        const FormularioABM& f = padron->Form();
        // The order of the values must match the fields of CuadrosSobre and is the same as in the
        // fallback below: name, street, number, postal code, town, province.
        return {f.TxtData[2]->text(), f.TxtData[3]->text(), f.TxtData[4]->text(),
                f.TxtData[7]->text(), f.TxtData[9]->text(), f.TxtBuscar[0]->text()};
    }
    auto texto = [&c](const char* columna) { return Formato::Texto(c.Campos(QString::fromLatin1(columna))); };
    // The row holds the province as an id, so its name is looked up; with no matching province the
    // envelope gets an empty text.
    Recordset provincia = basConexiones::GetRs(QStringLiteral("SELECT Nombre FROM AFIPProvincias WHERE AFIPProvinciaId = ?"),
                                               {c.Campos(QStringLiteral("AFIPProvinciaId"))});
    return {texto("Nombre"), texto("Calle"), texto("Nro"), texto("CodPostal"), texto("Localidad"),
            provincia.RecordCount() > 0 ? provincia.Valor(0).toString() : QString()};
}

} // namespace

ERP_REGISTRAR {
    basPadron::RegistrarVentana(QStringLiteral("FrmImprimirPadron"), [] { return new FrmImprimirPadron(); });
    // Los botones de la ficha, la ficha en blanco y el sobre del padrón.
    basPadron::Rutinas().Registrar(QStringLiteral("GetFicha"),
                                   [](clsClientes& c, const QVariant& id) { c.GetFicha(id.toLongLong()); });
    basPadron::Rutinas().Registrar(QStringLiteral("GetFichaEnBlanco"), [](clsClientes& c, const QVariant&) { c.GetFichaEnBlanco(); });
    basPadron::Rutinas().Registrar(QStringLiteral("ImprimirSobre"), [](clsClientes& c, const QVariant& id) {
        c.ImprimirSobre(id.toLongLong(), CuadrosSobrePadron(c));
    });
}

namespace {

const QString NombreImprimirPadron = QStringLiteral("FrmImprimirPadron");
const QString TodosImprimirPadron = QStringLiteral("-- T O D O S --");

// Integer division drops the remainder: at 15 twips per pixel, 1400 would give 93.
int PxImprimirPadron(int twips) { return twips / basGeneral::TwipsPorPixel; }

// El valor elegido en una lista: con `todos999`, "-- T O D O S --" es 999 (todos); si no, el dato
// de la entrada (0 para "-- T O D O S --" y para la entrada vacía).
qint64 ValorImprimirPadron(const QComboBox* c, bool todos999) {
    // The entry for all is recognised by its text, because its data is 0 and could not be told
    // from the blank entry, which must stay 0.
    if (todos999 && c->currentText() == TodosImprimirPadron) return 999;
    return c->currentData().toLongLong();
}

// Una lista con solo "-- T O D O S --".
void SoloTodosImprimirPadron(QComboBox* c) {
    c->clear();
    c->addItem(TodosImprimirPadron, 0);
}

// El texto elegido en una lista; vacío para "-- T O D O S --".
QString TextoImprimirPadron(const QComboBox* c) {
    return c->currentText() == TodosImprimirPadron ? QString() : c->currentText();
}

} // namespace

FrmImprimirPadron::FrmImprimirPadron(QWidget* padre) : QWidget(padre) {
    try {
        setObjectName(NombreImprimirPadron);
        setWindowTitle(QStringLiteral("Impresión de Padrones"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::CustomizeWindowHint);
        const auto px = PxImprimirPadron;
        const char* const etiquetas[] = {"Categoría", "Promotor", "Ramo Comercio", "Lista Precio"};
        // The heights given here are provisional, since Acomodar sets them again. For i = 2 the
        // label goes at 1110 and the list at 1080; the 30 twips of difference line the label up
        // with the text of the list.
        for (int i = 0; i < 4; ++i) {
            auto* l = new QLabel(QString::fromUtf8(etiquetas[i]), this);
            l->setObjectName(QStringLiteral("lblData"));
            l->setProperty("Index", i);
            l->setGeometry(px(240), px(270 + 420 * i), px(1400), px(315));
            auto* c = new QComboBox(this);
            c->setObjectName(QStringLiteral("cmbdata"));
            c->setProperty("Index", i);
            c->setGeometry(px(1700), px(240 + 420 * i), px(4800), px(330));
            l->setBuddy(c);
            lblData[size_t(i)] = l;
            cmbdata[size_t(i)] = c;
        }
        const char* const opciones[] = {"Ordenar por Nro de Cuenta Corriente", "Ordenar por Razón Social",
                                        "Padrón de Grupos  Afiliados a APROSS", "Padrón APROSS por nro afiliado",
                                        "Listado para QERVA", "Listado por Actividad"};
        for (int i = 0; i < 6; ++i) {
            auto* o = new QRadioButton(QString::fromUtf8(opciones[i]), this);
            o->setObjectName(QStringLiteral("Opdata"));
            o->setProperty("Index", i);
            o->setGeometry(px(240), px(2040 + 330 * i), px(6200), px(300));
            Opdata[size_t(i)] = o;
        }
        // Radio buttons with the same parent exclude each other in Qt, so checking one here means
        // that exactly one of the six is checked from the start.
        Opdata[0]->setChecked(true);
        // The empty first title keeps the index equal to the button number; CmdData[0] stays null
        // and must not be used.
        const char* const botones[] = {"", "Imprimir", "Salir"};
        for (int i = 1; i <= 2; ++i) {
            auto* b = new QPushButton(QString::fromUtf8(botones[i]), this);
            b->setObjectName(QStringLiteral("CmdData"));
            b->setProperty("Index", i);
            b->setGeometry(px(i == 1 ? 3640 : 5140), px(4140), px(1360), px(420));
            CmdData[size_t(i)] = b;
        }
        connect(CmdData[1], &QPushButton::clicked, this, [this] {
            // The exception is handled inside the slot because it must not travel through Qt's
            // event loop. Imprimir itself lets it out for callers that handle it themselves.
            try { Imprimir(); }
            ERP_MANEJAR(NombreImprimirPadron + QStringLiteral(".CmdData_Click"))
        });
        connect(CmdData[2], &QPushButton::clicked, this, &QWidget::close);
        // Options 2 to 5 and lists 1 and 3 start hidden and appear only if LlenarListas shows
        // them. Lists 0 and 2 stay visible in every installation.
        for (int i = 2; i < 6; ++i) Opdata[size_t(i)]->hide();
        for (int i : {1, 3}) {
            cmbdata[size_t(i)]->hide();
            lblData[size_t(i)]->hide();
        }
        clientes_ = std::make_unique<clsClientes>();
        LlenarListas();
        Acomodar();
    }
    ERP_MANEJAR(NombreImprimirPadron + QStringLiteral(".Form_Load"))
}

FrmImprimirPadron::~FrmImprimirPadron() = default;

void FrmImprimirPadron::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window can receive several show events, for example when it is restored after being
    // minimised. Centring it just the first time keeps the place where the user moved it.
    if (centrada_) return;
    centrada_ = true;
    basGeneral::CentrarFormulario(this);
}

void FrmImprimirPadron::Acomodar() {
    // Las listas y las opciones que ofrece la instalación, una debajo de la otra.
    const auto px = PxImprimirPadron;
    // Worked example, with none of the options on: lists 0, 1 and 2 take 240 to 1500, the gap
    // leads to 1680, options 0, 1, 3 and 5 end at 3000, the buttons go at 3180 and the window is
    // 3780 twips high.
    int arriba = 240;
    for (size_t i = 0; i < cmbdata.size(); ++i) {
        // isHidden() tells what was hidden explicitly. isVisible() would not do, because this runs
        // from the constructor, when the window is not yet on screen and every child would count
        // as not visible.
        if (cmbdata[i]->isHidden()) continue;
        lblData[i]->move(px(240), px(arriba + 30));
        cmbdata[i]->move(px(1700), px(arriba));
        arriba += 420;
    }
    arriba += 180;
    for (QRadioButton* o : Opdata) {
        if (o->isHidden()) continue;
        o->move(px(240), px(arriba));
        arriba += 330;
    }
    arriba += 180;
    CmdData[1]->move(px(3640), px(arriba));
    CmdData[2]->move(px(5140), px(arriba));
    setFixedSize(px(6780), px(arriba + 600));
}

void FrmImprimirPadron::LlenarListas() {
    auto lista = [this](int i, const QString& tabla, const QString& id) {
        basFunciones::Sn_CargarCombo(*cmbdata[size_t(i)], basConexiones::GetRsDatos(tabla, id), true);
    };
    // Without a label the one set by the constructor stays: mostrar(1) leaves "Promotor", while
    // mostrar(1, "Zona") replaces it.
    auto mostrar = [this](int i, const QString& etiqueta = QString()) {
        cmbdata[size_t(i)]->show();
        lblData[size_t(i)]->show();
        if (!etiqueta.isEmpty()) lblData[size_t(i)]->setText(etiqueta);
    };
    // Works like mostrar: without a title the button keeps the constructor's, as the members'
    // listings do. The other branches reuse buttons 2, 3 and 5 under new titles, and Imprimir
    // reads them according to PadronAfiliados.
    auto opcion = [this](int i, const QString& titulo = QString()) {
        Opdata[size_t(i)]->show();
        if (!titulo.isEmpty()) Opdata[size_t(i)]->setText(titulo);
    };
    const QString categorias = QStringLiteral("Categorias"), categoriaId = QStringLiteral("CategoriaId");

    if (Opcion(QStringLiteral("RangosDeCuentas"))) {
        // The range id travels in the same argument as the category: Imprimir passes the value of
        // list 0 without asking which table filled it.
        lista(0, QStringLiteral("Rangos"), QStringLiteral("RangoId"));
    } else if (Opcion(QStringLiteral("PadronAfiliados"))) {
        lista(0, categorias, categoriaId);
        lista(1, QStringLiteral("Secciones"), QStringLiteral("SeccionId"));
        mostrar(1);
        for (int i = 2; i < 6; ++i) opcion(i);
    } else if (Opcion(QStringLiteral("ListadoPorZona"))) {
        lista(0, categorias, categoriaId);
        lista(1, QStringLiteral("Secciones"), QStringLiteral("SeccionId"));
        mostrar(1, QStringLiteral("Zona"));
        if (Opcion(QStringLiteral("ListadoConListaDePrecios"))) {
            opcion(3, QStringLiteral("Clientes por Provincia"));
            opcion(5, QStringLiteral("Listado por Localidad"));
            ListaLocalidades();
            if (Opcion(QStringLiteral("ListadoSinSubListas"))) {
                SoloTodosImprimirPadron(cmbdata[3]);
            } else {
                lista(3, QStringLiteral("SubListas"), QStringLiteral("SubListaId"));
            }
            mostrar(3);
        }
    } else if (Opcion(QStringLiteral("ListadoPorRubro"))) {
        lista(0, categorias, categoriaId);
        lista(1, QStringLiteral("Rubros"), QStringLiteral("RubroId"));
        mostrar(1, QStringLiteral("Zona"));
        lista(2, QStringLiteral("RamaActividad"), QStringLiteral("RamaActividadId"));
        mostrar(2);
    } else {
        lista(0, categorias, categoriaId);
        lista(1, QStringLiteral("Vendedores"), QStringLiteral("VendedorId"));
        mostrar(1, QStringLiteral("Vendedores"));
        opcion(3, QStringLiteral("Clientes por Provincia"));
        opcion(5, QStringLiteral("Listado por Localidad"));
        ListaLocalidades();
        // List 3 stays hidden in this branch, but it still gets its entry with data 0, so a
        // sublist read from it in Imprimir means no particular one.
        SoloTodosImprimirPadron(cmbdata[3]);
        if (Opcion(QStringLiteral("SoloResponsablesInscriptos"))) opcion(2, QStringLiteral("Solo Responsables Inscriptos"));
    }
    // Una lista que quedó vacía tiene una sola entrada vacía (dato 0).
    for (QComboBox* c : cmbdata)
        if (c->count() == 0) c->addItem(QString(), 0);
    // Runs after the blank entries are added, so every list has something to select and starts on
    // its first entry.
    for (QComboBox* c : cmbdata) c->setCurrentIndex(0);
}

void FrmImprimirPadron::ListaLocalidades() {
    // Every town gets the same Id 1, so the data of an entry says nothing about the choice; that
    // is why Imprimir takes the text of this list. Null and blank towns are left out so that they
    // do not appear as empty entries.
    basFunciones::Sn_CargarCombo(*cmbdata[2],
                                 basConexiones::GetRs(QStringLiteral("SELECT DISTINCT 1 AS Id, Localidad FROM Clientes "
                                                                     "WHERE Localidad IS NOT NULL AND TRIM(Localidad) <> '' "
                                                                     "ORDER BY Localidad")),
                                 true);
    lblData[2]->setText(QStringLiteral("Localidad"));
    // Tells Imprimir that the text of list 2 is a town and not a line of business; both look the
    // same once read.
    localidades_ = true;
}

void FrmImprimirPadron::Imprimir() {
    // Goes back to the first entry where nothing is selected, so that the values read below come
    // from a real entry.
    for (QComboBox* c : cmbdata)
        if (c->currentIndex() < 0 && c->count() > 0) c->setCurrentIndex(0);
    const bool afiliados = Opcion(QStringLiteral("PadronAfiliados"));
    const qint64 categoria = ValorImprimirPadron(cmbdata[0], true);
    // The value for all in the second list depends on the installation: 999 for the members'
    // register and 0 for the rest, whereas the first list uses 999 in both.
    const qint64 segunda = ValorImprimirPadron(cmbdata[1], afiliados);
    // As the six buttons exclude each other, this is false whenever one of the special listings is
    // chosen, as well as when ordering by name.
    const bool porCuenta = Opdata[0]->isChecked();
    // A hidden option does not count even if it is checked, so a listing the installation does not
    // offer cannot be reached.
    auto elegida = [this](int i) { return !Opdata[size_t(i)]->isHidden() && Opdata[size_t(i)]->isChecked(); };
    const QString sinTexto;

    if (afiliados) {
        if (elegida(2) || elegida(3)) {
            // Options 2 and 3 share this listing; the last argument is true for option 3 and tells
            // them apart.
            clientes_->getListadoClientesAfiliados(categoria, porCuenta, segunda, sinTexto, elegida(3));
        } else if (elegida(4)) {
            if (const basPadron::Rutina* lista = basPadron::Rutinas().Buscar(QStringLiteral("ListaAfiliados")))
                (*lista)(*clientes_, QVariant());
            else
                basUsuarios::MostrarMensaje(QStringLiteral("Esta opción todavía no está disponible"), Dialogos::Informacion);
        } else {
            // Options 0, 1 and 5 end here. The first two differ through porCuenta, and option 5
            // through its own flag.
            clientes_->getListadoClientes(categoria, porCuenta, segunda, sinTexto, elegida(5), false, false, sinTexto, false,
                                          sinTexto, 0);
        }
        return;
    }

    // Los listados por marca filtran la segunda lista solo cuando es la de las zonas.
    const qint64 zona = Opcion(QStringLiteral("ListadoPorZona")) ? segunda : 0;
    const QString tercera = TextoImprimirPadron(cmbdata[2]);
    // Each special listing is chosen by a different boolean position of the same call, so the
    // order of the arguments is what matters. Just option 5 also passes the chosen town, in the
    // same position the general listing uses for it.
    if (elegida(2)) {
        clientes_->getListadoClientes(categoria, porCuenta, zona, sinTexto, false, true, false, sinTexto, false, sinTexto, 0);
    } else if (elegida(3)) {
        clientes_->getListadoClientes(categoria, porCuenta, zona, sinTexto, false, false, true, sinTexto, false, sinTexto, 0);
    } else if (elegida(5)) {
        clientes_->getListadoClientes(categoria, porCuenta, zona, sinTexto, false, false, false, sinTexto, true, tercera, 0);
    } else {
        // La tercera lista filtra por la localidad cuando tiene localidades y por el ramo cuando no.
        const qint64 sublista = Opcion(QStringLiteral("ListadoConListaDePrecios")) ? cmbdata[3]->currentData().toLongLong() : 0;
        // With ListadoPorRubro, localidades_ is false: the text of list 2 goes in the eighth
        // argument and the tenth stays empty. With the towns loaded it is the other way round, so
        // the two filters are never sent together.
        clientes_->getListadoClientes(categoria, porCuenta, segunda, sinTexto, false, false, false,
                                      localidades_ ? sinTexto : tercera, false, localidades_ ? tercera : sinTexto, sublista);
    }
}
