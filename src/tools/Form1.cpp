/*
 * Builds a board of numbered buttons and runs the job behind each one, among them spreadsheet
 * imports that write to the database. A click goes through Pulsado, which checks the user's right
 * and then calls either a task registered by another module or one of the window's own routines.
 * The imports pass through CorrerPlanilla, which opens the workbook named in Ruta, runs the load
 * inside one transaction under the progress window and reports the outcome. The task map is shared
 * by the whole program and is read when a window is built, so a task must be registered before
 * that for its button to be enabled.
 */
#include "tools/Form1.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/Registro.h"
#include "core/base/ReporteErrores.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include "tools/ImportacionArticulos.h"
#include "tools/ImportacionPartes.h"
#include "tools/MigracionCtaCte.h"
#include "tools/PlanillaImportacion.h"
#include "tools/TransferenciaInet.h"
#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QThread>
#include <QVBoxLayout>

QString Form1::EstadoInet;

namespace {

// The map lives inside the function so that it is built on first use: registrations that run
// during static initialisation find it ready, in whatever order the modules start.
std::map<int, Form1::TareaBoton>& TareasForm1() {
    static std::map<int, Form1::TareaBoton> t;
    return t;
}

/// Los títulos de los botones (los que nombraban una firma, un club o el sistema anterior dicen su tarea).
const char* TituloBotonForm1(int n) {
    switch (n) {
    case 1: return "Ctas. ctes. (migración)";
    case 2: return "Socios por titular";
    case 3: return "actualizadesdeExcel";
    case 4: return "Lineas de Articulos";
    case 5: return "Importar desde archivo";
    case 6: return "Calcula KM";
    case 7: return "Elimina Duplicados";
    case 8: return "Carga Articulos";
    case 9: return "Update Articulos";
    case 10: return "Actualiza costos Articulos";
    case 11: return "Arregla Numeradores desde Excel";
    case 12: return "Carga Clientes";
    case 13: return "Articulos";
    case 14: return "Lineas";
    case 15: return "Seccion y Línea";
    case 16: return "Proveedores";
    case 17: return "Command17";
    case 18: return "Command18";
    case 19: return "Ato. Negativo";
    case 20: return "Command20";
    case 21: return "Command21";
    case 22: return "Check Fiscal";
    case 23: return "Command23";
    case 24: return "...";
    case 25: return "PREBAS2";
    case 26: return "Cab-Det-Tot";
    case 27: return "IVA Compras";
    case 28: return "Comprobante Liquid";
    case 29: return "IVA Ventas (formato 1)";
    case 30: return "Arregla Iva exento";
    case 31: return "Whatsapp";
    case 32: return "Cliente \"b\"";
    case 33: return "Randomize";
    case 34: return "Artículos (dos listas)";
    case 35: return "Socios del club";
    case 36: return "IVA Ventas (formato 2)";
    case 37: return "Precios";
    default: return "";
    }
}

/// Los botones que hace esta ventana con sus cargas (los demás los registra su módulo).
bool BotonPropioForm1(int n) {
    // These numbers must match the cases of the final switch in Pulsado. A number listed here
    // without a case gives an enabled button that does nothing. A case missing here leaves its
    // button disabled unless another module registers a task, and that task then runs instead of
    // the case.
    switch (n) {
    case 1: case 2: case 3: case 8: case 9: case 12: case 13: case 14: case 15: case 16: case 17: case 23: case 24:
    case 26: case 27: case 29: case 31: case 33: case 34: case 35: case 36: case 37:
        return true;
    default:
        return false;
    }
}

} // namespace

ERP_REGISTRAR {
    basUsuarios::RegistrarVentanaGobernada(QStringLiteral("Form1"), QString::fromLatin1(Form1::ItemMenu),
                                           QStringLiteral("El usuario no tiene permiso para abrir la ventana \"Form1\"."),
                                           [] { return new Form1(); });
}

// A second registration for the same number replaces the first. Armar reads the map only while
// creating the buttons, so a task registered later does not enable the button of a window already
// open.
void Form1::RegistrarBoton(int numero, TareaBoton tarea) { TareasForm1()[numero] = std::move(tarea); }

void Form1::DELAY(double Valor) {
    // Written as a negation so that NaN, which fails the comparison, returns at once along with
    // zero and negative values.
    if (!(Valor > 0)) return;
    // El reloj del programa (las pruebas ponen uno propio); la diferencia de fecha y hora sigue
    // bien también cuando la espera pasa la medianoche.
    const QDateTime inicio = Entorno::Ahora();
    // Seconds become whole milliseconds with the fraction dropped: 1.5 gives 1500, while 0.0005
    // gives 0 and the loop ends without waiting.
    const qint64 espera = qint64(Valor * 1000.0);
    while (inicio.msecsTo(Entorno::Ahora()) < espera) {
        // Other handlers can run from here, including clicks and window closes, so a caller must
        // expect its state to have changed when DELAY returns. The short sleep keeps the loop from
        // using a whole core.
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

Form1::Form1(QWidget* padre) : QWidget(padre) {
    try {
        setObjectName(QStringLiteral("Form1"));
        setWindowTitle(QStringLiteral("Form1"));
        // Closing the window destroys it, so a Form1 must come from new, as in the factory above,
        // and pointers to it or its controls are dead after the close.
        setAttribute(Qt::WA_DeleteOnClose);
        Armar();
        Ruta->setText(basGeneral::RutaLocal(QStringLiteral("Z:\\DB\\Datos.xls")));
    }
    ERP_MANEJAR(QStringLiteral("Form1.Form_Load"))
}

QPushButton* Form1::Command(int n) const {
    const auto it = botones_.find(n);
    return it == botones_.end() ? nullptr : it->second;
}

void Form1::Armar() {
    resize(900, 520);
    auto* raiz = new QVBoxLayout(this);
    // Each call creates a button and records it in botones_, so a number must be placed once: a
    // second call would add another widget and leave Command(n) pointing at the later one. Of the
    // 37 numbers, 29 go in the grid and 8 in the path row and the side frames.
    auto boton = [&](int n) {
        auto* b = new QPushButton(QString::fromUtf8(TituloBotonForm1(n)), this);
        b->setObjectName(QStringLiteral("Command%1").arg(n));
        b->setEnabled(BotonPropioForm1(n) || TareasForm1().count(n));
        connect(b, &QPushButton::clicked, this, [this, n] { Pulsado(n); });
        botones_[n] = b;
        return b;
    };
    auto* fila = new QHBoxLayout;
    Ruta = new QLineEdit(this);
    Ruta->setObjectName(QStringLiteral("Ruta"));
    fila->addWidget(Ruta, 1);
    QPushButton* elegir = boton(24);
    elegir->setMaximumWidth(40);
    fila->addWidget(elegir);
    raiz->addLayout(fila);

    auto* centro = new QHBoxLayout;
    auto* tablero = new QGridLayout;
    // The order here is the order on screen, three to a row. The fifth entry, 12, has i = 4 and
    // lands in row 4 / 3 = 1, column 4 % 3 = 1.
    const int sueltos[] = {8, 34, 9, 17, 12, 26, 27, 29, 36, 3, 35, 1, 14, 4, 7, 10, 11, 18, 19, 20, 21, 22, 23, 25, 28, 30, 31, 32, 33};
    int i = 0;
    for (int n : sueltos) {
        tablero->addWidget(boton(n), i / 3, i % 3);
        ++i;
    }
    centro->addLayout(tablero, 3);

    auto* lado = new QVBoxLayout;
    auto* marco1 = new QGroupBox(this);
    auto* m1 = new QGridLayout(marco1);
    m1->addWidget(boton(2), 0, 0, 1, 2);
    Label1 = new QLabel(marco1);
    Label2 = new QLabel(marco1);
    Label3 = new QLabel(marco1);
    Label4 = new QLabel(marco1);
    int k = 1;
    for (QLabel* l : {Label1, Label2, Label3, Label4}) {
        l->setObjectName(QStringLiteral("Label%1").arg(k));
        m1->addWidget(l, 1 + (k - 1) / 2, (k - 1) % 2);
        ++k;
    }
    lado->addWidget(marco1);
    auto* marco2 = new QGroupBox(this);
    auto* m2 = new QHBoxLayout(marco2);
    m2->addWidget(boton(5));
    m2->addWidget(boton(6));
    lado->addWidget(marco2);
    auto* marco3 = new QGroupBox(QStringLiteral("Migración"), this);
    marco3->setObjectName(QStringLiteral("Frame3"));
    auto* m3 = new QGridLayout(marco3);
    m3->addWidget(boton(15), 0, 0);
    m3->addWidget(boton(16), 0, 1);
    m3->addWidget(boton(13), 1, 0);
    m3->addWidget(boton(37), 1, 1);
    lado->addWidget(marco3);
    centro->addLayout(lado, 2);
    raiz->addLayout(centro);

    Fg1 = new Grilla(this);
    Fg1->setObjectName(QStringLiteral("Fg1"));
    raiz->addWidget(Fg1, 1);
    lbl = new QLabel(this);
    lbl->setObjectName(QStringLiteral("lbl"));
    raiz->addWidget(lbl);
    // El avance de las cargas va en la ventana de progreso del programa; la barra queda oculta.
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    raiz->addWidget(ProgressBar1);

    Inet1 = new TransferenciaInet(this);
    connect(Inet1, &TransferenciaInet::StateChanged, this, &Form1::Inet1_StateChanged);
}

void Form1::Inet1_StateChanged(int estado) {
    try {
        const QString nombre = TransferenciaInet::NombreEstado(estado);
        // A state with no name leaves EstadoInet as it was, so a reader keeps seeing the last
        // named state instead of a blank.
        if (!nombre.isEmpty()) EstadoInet = nombre;
    } catch (const std::exception& e) {
        Dialogos::Mensaje(QStringLiteral("Error: %1 %2").arg(QString::fromUtf8(e.what())).arg(0), Dialogos::Critico);
    }
}

void Form1::ElegirPlanilla() {
    const QString elegido = Dialogos::Archivo(QStringLiteral("Archivos de planilla"), QString(),
                                              QStringLiteral("(*.xls;*.xlsx)|*.xls;*.xlsx"));
    if (elegido.isEmpty()) return;
    // Cleared before the test so that a file that fails to open leaves Ruta empty and no later
    // load uses the earlier path.
    Ruta->clear();
    QFile f(elegido);
    if (!f.open(QIODevice::ReadOnly)) {
        const int numero = f.exists() ? 75 : 53;
        const QString descripcion = f.exists() ? QStringLiteral("No se puede leer el archivo") : QStringLiteral("No se encuentra el archivo");
        // Un error con su número, como los del reporte central: se avisa a quien escucha.
        const QString texto = QStringLiteral("Número de error: %1\nDescripción del error: %2").arg(numero).arg(descripcion);
        basError::Reportado(numero, texto);
        Dialogos::Mensaje(texto, Dialogos::Critico);
        return;
    }
    Ruta->setText(elegido);
    f.close();
}

const QString Form1::CargaCancelada = QStringLiteral("Se canceló la carga de la planilla: no se grabó nada.");
const QString Form1::PreciosCancelados = QStringLiteral("Se canceló la importación de precios: ningún precio cambió.");

bool Form1::CorrerPlanilla(const QString& titulo,
                           const std::function<void(const PlanillaImportacion&, Progreso&, const std::function<void(const QString&)>&)>& carga,
                           const QString& fin, QLabel* renglon, const QString& cancelada) {
    // Declared outside the try because the load below uses the book by reference. Opening it
    // before the progress window and the transaction means that an unreadable file ends here with
    // nothing to undo.
    std::unique_ptr<PlanillaImportacion> libro;
    try {
        libro = std::make_unique<PlanillaImportacion>(Ruta->text().trimmed());
    } catch (const ErrorErp& e) {
        if (e.Number == Err::Negocio) {
            // Un libro que no se puede leer: el aviso del lector, sin número de error.
            Dialogos::Mensaje(e.Description, Dialogos::Exclamacion);
            return false;
        }
        const QString texto = QStringLiteral("Número de error: %1\nDescripción del error: %2").arg(e.Number).arg(e.Description);
        basError::Reportado(e.Number, texto);
        Dialogos::Mensaje(texto, Dialogos::Critico);
        return false;
    }
    bool grabada = false;
    const bool completa = Progreso::Correr(titulo, [&](Progreso& p) {
        // Lives only inside the lambda, so an exception thrown by carga leaves the block before
        // Commit and nothing of a half-read sheet stays. The load must therefore not commit on its
        // own.
        basConexiones::Transaccion t;
        carga(*libro, p, [&](const QString& texto) {
            (renglon ? renglon : Label1)->setText(texto);
            p.Texto(texto);
        });
        t.Commit();
        // Set after Commit, so a failed commit cannot count as saved. The method returns true only
        // when the run was complete and this flag is set; a complete run without it shows neither
        // message.
        grabada = true;
    });
    // Cancelada, la transacción se deshizo entera: se dice, para que no parezca que terminó bien.
    if (!completa) Dialogos::Mensaje(cancelada.isEmpty() ? CargaCancelada : cancelada, Dialogos::Informacion);
    else if (grabada) Dialogos::Mensaje(fin);
    return completa && grabada;
}

void Form1::Pulsado(int n) {
    try {
        // Cada importación y cada arreglo pide el derecho al usuario que ingresó ahora.
        basUsuarios::ExigirDerecho(QStringLiteral("ejecutar \"%1\"").arg(Command(n) ? Command(n)->text().trimmed() : QString::number(n)),
                                   this);
        const auto tarea = TareasForm1().find(n);
        // The window's own buttons win: a task registered under one of their numbers is not
        // called. For the other numbers the registered task does all the work and the switch below
        // is not reached.
        if (tarea != TareasForm1().end() && !BotonPropioForm1(n)) {
            tarea->second(*this);
            return;
        }
        const QString titulo = Command(n) ? Command(n)->text() : QString();
        using L = PlanillaImportacion;
        // Takes the reading mode and the import method as a pointer to member, so a case only
        // names its pair. The mode is set on the book before the importer is created. Button 37
        // alone passes its own cancel text; with an empty one CorrerPlanilla uses CargaCancelada.
        auto articulos = [&](L::Lectura lectura, void (ImportacionArticulos::*m)()) {
            CorrerPlanilla(
                titulo,
                [&](const L& libro, Progreso& p, const std::function<void(const QString&)>& aviso) {
                    libro.SetLectura(lectura);
                    ImportacionArticulos imp(libro, p, aviso);
                    (imp.*m)();
                },
                QStringLiteral("fin!!!"), nullptr, n == 37 ? PreciosCancelados : QString());
        };
        auto partes = [&](L::Lectura lectura, void (ImportacionPartes::*m)(), const QString& fin = QStringLiteral("fin!!!"),
                          QLabel* renglon = nullptr) {
            // Kept outside the load because the importer is destroyed when the lambda ends, while
            // its notice is shown after the commit and the end message. A run that was not saved
            // drops the notice.
            QString avisoFinal;
            const bool grabada = CorrerPlanilla(titulo, [&](const L& libro, Progreso& p, const std::function<void(const QString&)>& aviso) {
                libro.SetLectura(lectura);
                ImportacionPartes imp(libro, p, aviso);
                (imp.*m)();
                avisoFinal = imp.AvisoFinal();
            }, fin, renglon);
            // Lo que se grabó distinto de la planilla se dice después del fin.
            if (grabada && !avisoFinal.isEmpty()) Dialogos::Mensaje(avisoFinal, Dialogos::Exclamacion);
        };
        switch (n) {
        case 1: MigracionCtaCte::CopiarConProgreso([this](const QString& t) { lbl->setText(t); }); break;
        case 2: Command2_Click(); break;
        case 3:
            partes(L::PorFormula, &ImportacionPartes::ActualizaDesdePlanilla, QStringLiteral("Fin"), lbl);
            break;
        case 8: articulos(L::PorValor, &ImportacionArticulos::CargaArticulos); break;
        case 9: articulos(L::PorFormula, &ImportacionArticulos::UpdateArticulos); break;
        case 12: partes(L::PorValor, &ImportacionPartes::CargaClientes); break;
        case 13: articulos(L::PorValor, &ImportacionArticulos::Articulos); break;
        case 14: articulos(L::PorFormula, &ImportacionArticulos::Lineas); break;
        case 15: articulos(L::PorFormula, &ImportacionArticulos::SeccionYLinea); break;
        case 16: partes(L::PorFormula, &ImportacionPartes::Proveedores); break;
        case 17: articulos(L::PorFormula, &ImportacionArticulos::CodigosDeBarra); break;
        case 23: Command23_Click(); break;
        case 24: ElegirPlanilla(); break;
        case 26: partes(L::PorFormula, &ImportacionPartes::CabDetTot); break;
        case 27: partes(L::PorFormula, &ImportacionPartes::IvaCompras); break;
        case 29: partes(L::PorFormula, &ImportacionPartes::IvaVentas1); break;
        case 31: Command31_Click(); break;
        case 33: Command33_Click(); break;
        case 34: articulos(L::PorFormula, &ImportacionArticulos::CargaArticulosDosListas); break;
        case 35: partes(L::PorValor, &ImportacionPartes::SociosClub); break;
        case 36: partes(L::PorValor, &ImportacionPartes::IvaVentas2); break;
        case 37: articulos(L::PorValor, &ImportacionArticulos::Precios); break;
        default: break;
        }
    }
    ERP_MANEJAR(QStringLiteral("Form1.Command%1_Click").arg(n))
}

void Form1::Command2_Click() {
    const QDate hoy = Entorno::Ahora().date();
    const QString dias = basConexiones::DiasEntre(QStringLiteral("fnaafi"), QStringLiteral("?"));
    // The dias fragment carries a placeholder of its own for today's date and is used twice, which
    // is why the values in v alternate date, limit, date, limit. Reordering the conditions means
    // reordering v.
    const QString donde = QStringLiteral(" WHERE COALESCE(BajAfi, 0) <> 1 AND fnaafi IS NOT NULL AND COALESCE(NOAPROSS, 0) = 0 AND ") + dias +
                          QStringLiteral(" > ? AND ") + dias + QStringLiteral(" <= ?");
    // The range is in days, with years of 365: more than 17 * 365 = 6205 and up to 35 * 365 =
    // 12775. A row at exactly 6205 days is left out and one at 12775 is counted. Leap days are not
    // considered, so the limits fall a few days before the birthdays.
    const basConexiones::Valores v{QDateTime(hoy, QTime(0, 0)), 365 * 17, QDateTime(hoy, QTime(0, 0)), 365 * 35};
    Recordset socios = basConexiones::GetRs(QStringLiteral("SELECT ClienteId, parentescoid FROM ClientesSocios") + donde +
                                                QStringLiteral(" ORDER BY ClienteId, parentescoid"), v);
    Recordset titulares = basConexiones::GetRs(QStringLiteral("SELECT DISTINCT ClienteId FROM ClientesSocios") + donde, v);
    qint64 solos = 0;
    for (; !titulares.Eof(); titulares.MoveNext()) {
        const qint64 titular = titulares.Valor(0).toLongLong();
        // Goes back to the start for each holder, so the work grows as holders times rows. Both
        // queries share the same filter, so where there is a holder there is a row for MoveFirst
        // to go to.
        for (socios.MoveFirst(); !socios.Eof(); socios.MoveNext()) {
            const int parentesco = socios.Valor(1).toInt();
            // Counts rows, not holders: a holder with one row of parentesco 2 and another of 52
            // adds two. As the holders come without repeats, a row is counted once at most.
            if (socios.Valor(0).toLongLong() == titular && (parentesco == 2 || parentesco == 52)) ++solos;
        }
    }
    Label1->setText(QStringLiteral("Solos: ") + QString::number(solos));
    Label2->setText(QStringLiteral("Grupo s/hijo 0"));
    Label3->setText(QStringLiteral("Hijos 0"));
    Label4->setText(QStringLiteral("0"));
}

// Builds the cost expression once and puts it into the query, where arg replaces each %1, so the
// four places that use it cannot drift apart. A line with prebas_d 100, quantity 3 and AfipIvaId 2
// costs 100 * 1.105 * 3 = 331.5; with another AfipIvaId, 363. NC and PE lines are subtracted: an
// FC for 5 and an NC for 2 leave Cantidad at 3. The inner joins drop lines whose article or brand
// has no match.
Recordset Form1::MargenPorMarca(const QDate& desde, const QDate& hasta) {
    // El costo es el precio base del renglón (el del artículo si el renglón no lo tiene) con su IVA.
    const QString costo = QStringLiteral("(CASE WHEN COALESCE(detfac.prebas_d, 0) = 0 THEN COALESCE(ArticulosFac.prebase, 0) ELSE detfac.prebas_d END)"
                                         " * (CASE WHEN ArticulosFac.AfipIvaId = 2 THEN 1.105 ELSE 1.21 END) * detfac.cantid_d");
    // Un renglón anulado lleva "B" o "b" en su estado.
    const QString sql =
        QStringLiteral("SELECT ArticulosFac.Codigo, ArticulosFac.Nombre, ArticulosFac.AfipIvaId, OT_Marcas.Nombre AS Marca, "
                       "SUM(CASE WHEN detfac.tipooo_d = 'FC' THEN detfac.cantid_d WHEN detfac.tipooo_d = 'NC' THEN -detfac.cantid_d ELSE 0 END) AS Cantidad, "
                       "SUM(CASE WHEN detfac.tipooo_d = 'FC' THEN detfac.totall_d WHEN detfac.tipooo_d = 'NC' THEN -detfac.totall_d ELSE 0 END) AS Ventas, "
                       "SUM(CASE WHEN detfac.tipooo_d = 'FC' THEN %1 WHEN detfac.tipooo_d = 'NC' THEN -(%1) ELSE 0 END) AS Costo, "
                       "SUM(CASE WHEN detfac.tipooo_d = 'PS' THEN detfac.cantid_d WHEN detfac.tipooo_d = 'PE' THEN -detfac.cantid_d ELSE 0 END) AS CantidadInterna, "
                       "SUM(CASE WHEN detfac.tipooo_d = 'PS' THEN %1 WHEN detfac.tipooo_d = 'PE' THEN -(%1) ELSE 0 END) AS CostoInterno "
                       "FROM detfac INNER JOIN ArticulosFac ON detfac.ArticuloId_d = ArticulosFac.ArticuloFacId "
                       "INNER JOIN OT_Marcas ON ArticulosFac.marcaid = OT_Marcas.MarcaId "
                       "WHERE (ArticulosFac.SeccionId = 2) AND (ArticulosFac.LineaArtId <> 34) AND (detfac.tipooo_d IN ('FC', 'NC', 'PS', 'PE')) AND "
                       "(detfac.fecemi_d BETWEEN ? AND ?) AND (UPPER(detfac.estado_d) <> 'B') "
                       "GROUP BY ArticulosFac.Codigo, ArticulosFac.Nombre, ArticulosFac.AfipIvaId, OT_Marcas.Nombre "
                       "ORDER BY OT_Marcas.Nombre, ArticulosFac.Codigo")
            .arg(costo);
    return basConexiones::GetRs(sql, {QDateTime(desde, QTime(0, 0)), QDateTime(hasta, QTime(0, 0))});
}

void Form1::Command23_Click() {
    // La consulta de margen por marca, como control: una falla no se muestra.
    try {
        // A result with rows is not displayed: the user sees a message only when the period has
        // none.
        Recordset rs = MargenPorMarca(QDate(2015, 7, 1), QDate(2015, 7, 21));
        if (rs.Eof()) Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"));
    } catch (...) {
    }
}

void Form1::Command31_Click() {
    // Valores de prueba de la entrega: el último comprobante autorizado. La ventana que pedía
    // después no existe en el sistema: no se muestra nada.
    Globales::PuntoVentaAutorizado = 1;
    Globales::NumeroAutorizado = 24;
}

int Form1::Command33_Click() {
    // bounded(6) gives 0 to 5, so adding 1 gives 1 to 6.
    const int cara = 1 + int(QRandomGenerator::global()->bounded(6));
    Dialogos::Mensaje(QString::number(cara));
    return cara;
}
