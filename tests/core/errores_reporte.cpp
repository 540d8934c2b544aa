// Reporte central de errores, registro, catálogo y ventana de mensajes.
#include "EntornoPrueba.h"
#include "core/base/ControlGuion.h"
#include "core/base/Entorno.h"
#include "core/base/FrmMsg.h"
#include "core/base/ReporteErrores.h"
#include "core/base/basError.h"
#include "core/sesion/basUsuarios.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <functional>
#include <QVBoxLayout>

using basError::ManejarError;

class Reporte : public PruebaBase {
protected:
    void SetUp() override {
        PruebaBase::SetUp();
        Entorno::SetReloj([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); });
        Entorno::SetNombreEquipo([] { return QStringLiteral("CAJA1"); });
        Entorno::SetUsuarioSO([] { return QStringLiteral("jperez"); });
    }
    /// Reporta el error como lo hace un manejador de ventana, con la carpeta de registros y los
    /// diálogos limpios; true si el programa terminó (siempre con código 1).
    bool Reportar(const ErrorErp& e) {
        QDir(Entorno::CarpetaLogs()).removeRecursively();
        dialogos().Limpiar();
        try {
            ManejarError(e, QStringLiteral("FrmMovCajas.cmdABM_Click"), 12);
        } catch (const TerminacionPrograma& t) {
            EXPECT_EQ(t.codigo, 1);
            return true;
        }
        return false;
    }
    QByteArray registro(const QString& nombre = QStringLiteral("ErroresOnline.log")) {
        QFile f(Entorno::CarpetaLogs() + '/' + nombre);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Reporte, CasosDelReporteCentral) {
    struct Caso {
        const char* nombre;
        ErrorErp error;
        const char* mostrado;   // texto que ve el usuario
        int codigo;
        bool registra;
        bool termina;
    };
    const QString inconsistente = QString::fromLatin1(basError::TextoInconsistente);
    QString casiInconsistente = inconsistente;
    casiInconsistente[0] = 'd';
    const std::vector<Caso> casos = {
        {"negocio", ErrorErp::Negocio(QStringLiteral("Ingrese el nombre"), QStringLiteral("Nombre")), "Ingrese el nombre", 16, false, false},
        {"negocio sin origen", ErrorErp::Negocio(QStringLiteral("Falta algo")), "Falta algo", 16, false, false},
        {"inconsistente", ErrorErp::Negocio(inconsistente), nullptr, 16, false, true},
        {"casi inconsistente", ErrorErp::Negocio(casiInconsistente), nullptr, 16, false, false},
        {"error critico", ErrorErp::Negocio(QStringLiteral("Error Critico en la caja")), "Error Critico en la caja", 16, true, true},
        {"error critico en minusculas", ErrorErp::Negocio(QStringLiteral("error critico en la caja")), "error critico en la caja", 16, false, false},
        {"tiempo", ErrorErp(Err::Tiempo, QStringLiteral("timeout"), QStringLiteral("x")),
         "El servidor está ocupado!!,\rPor Favor, intentelo más tarde", 64, false, false},
        {"otro", ErrorErp(Err::FallaGeneral, QStringLiteral("clave duplicada"), QStringLiteral("clsCajas.grabar")),
         " Error: clave duplicada\r Nº: -2147467259\rOrigen: clsCajas.grabar / FrmMovCajas.cmdABM_Click\rLinea: 12", 64, true, false},
    };
    // Quien escucha recibe cada mensaje del reporte con el número del error.
    std::vector<std::pair<qint64, QString>> avisados;
    basError::SetAlReportar([&avisados](qint64 numero, const QString& texto) { avisados.emplace_back(numero, texto); });
    const std::shared_ptr<void> callar(nullptr, [](void*) { basError::SetAlReportar({}); });
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        avisados.clear();
        EXPECT_EQ(Reportar(c.error), c.termina);
        ASSERT_EQ(dialogos().Mostrados().size(), 1u);
        const auto& m = dialogos().Mostrados()[0];
        EXPECT_EQ(m.texto, c.mostrado ? QString::fromUtf8(c.mostrado) : c.error.Description);
        EXPECT_EQ(m.codigo, c.codigo);
        EXPECT_EQ(m.titulo, QString()) << "el título de los demás mensajes, la empresa (antes \"ERP\")";
        EXPECT_EQ(!registro().isEmpty() || !registro(QStringLiteral("Sistema/Errores.log")).isEmpty(), c.registra);
        EXPECT_EQ(avisados, (std::vector<std::pair<qint64, QString>>{{c.error.Number, m.texto}}));
    }
    // Un mensaje de cualquier otro lado no se avisa, aunque hable de un error.
    avisados.clear();
    Dialogos::Mensaje(QStringLiteral(" Error: clave duplicada\r Nº: 5"), Dialogos::Informacion);
    EXPECT_TRUE(avisados.empty());
    // Los mensajes de acceso a datos también son del reporte.
    ErrorErp ado(Err::FallaGeneral, QStringLiteral("duplicado"), QStringLiteral("x"));
    ado.HelpContext = 5003022;
    basError::MensajeErrorADO(ado);
    EXPECT_EQ(avisados, (std::vector<std::pair<qint64, QString>>{{Err::FallaGeneral, QStringLiteral("El Valor Ingresado ya Existe, por favor Verifique")}}));
}

// Los avisos se deciden por su número: un error crítico o de datos inconsistentes con otro
// texto termina igual, y un número de aviso en un error que no es de negocio no cuenta.
TEST_F(Reporte, LosAvisosSeDecidenPorSuNumero) {
    using basError::Aviso;
    const struct {
        const char* nombre;
        ErrorErp error;
        bool registra;
        bool termina;
    } casos[] = {
        {"crítico", basError::AvisoError(Aviso::ErrorCritico, QStringLiteral("Falla al cerrar la caja")), true, true},
        {"inconsistente", basError::AvisoError(Aviso::DatosInconsistentes, QStringLiteral("Faltan datos")), false, true},
        {"sin hojas", basError::AvisoError(Aviso::ImpresoraSinHojas, QStringLiteral("Cargue papel")), false, false},
        {"número en otro error", ErrorErp(Err::FallaGeneral, QStringLiteral("x"), QString(), int32_t(Aviso::ErrorCritico)), true, false},
    };
    // Quien escucha recibe cada mensaje del reporte con el número del error.
    std::vector<std::pair<qint64, QString>> avisados;
    basError::SetAlReportar([&avisados](qint64 numero, const QString& texto) { avisados.emplace_back(numero, texto); });
    const std::shared_ptr<void> callar(nullptr, [](void*) { basError::SetAlReportar({}); });
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        avisados.clear();
        EXPECT_EQ(Reportar(c.error), c.termina);
        EXPECT_EQ(dialogos().Mostrados().size(), 1u);
        EXPECT_EQ(!registro().isEmpty(), c.registra);
    }
    EXPECT_EQ(basError::AvisoDe(ErrorErp::Negocio(QString::fromLatin1(basError::TextoInconsistente))),
              Aviso::DatosInconsistentes);
    EXPECT_EQ(basError::AvisoDe(ErrorErp::Negocio(QStringLiteral("Ingrese el nombre"))), Aviso::Ninguno);
}

TEST_F(Reporte, ElRegistroTieneOchoLineasExactas) {
    basError::SetDatosRegistro(QStringLiteral("7"), QStringLiteral("2"));
    basError::GrabarErrores(QStringLiteral("no hay papel"), -2147467259, QStringLiteral("clsX.Y / Frm.Z"), 40);
    basError::SetDatosRegistro(QString(), QString());
    const QString esperado = QStringLiteral(
        "Fecha:05/03/2026 14:07:09\r\n"
        "Descripción: no hay papel\r\n"
        "Número: -2147467259\r\n"
        "Origen: clsX.Y / Frm.Z\t\tLinea: 40\r\n"
        "Terminal: CAJA1   UsuarioId: 7   Suc: 2\r\n"
        "Usuario NT: jperez\t\tSistema: %1\r\n"
        "\r\n\r\n").arg(Entorno::NombrePrograma());
    EXPECT_EQ(QString::fromUtf8(registro()), esperado);
    // El origen elige el archivo: el trabajo nocturno y las comunicaciones van aparte.
    EXPECT_TRUE(basError::ArchivoErrores(QStringLiteral("Proceso Nocturno")).endsWith(QStringLiteral("Sistema/Errores.log")));
    EXPECT_TRUE(basError::ArchivoErrores(QStringLiteral("FrmComm.Timer")).endsWith(QStringLiteral("Sistema/ErroresComm.log")));
}

TEST_F(Reporte, ElErrorDeNegocioEnfocaElCampoDeSuOrigen) {
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* codigo = new QLineEdit(&w);
    codigo->setProperty("Tag", QStringLiteral("Codigo"));
    auto* nombre = new QLineEdit(&w);
    nombre->setProperty("Tag", QStringLiteral("Nombre"));
    auto* apagado = new QLineEdit(&w);
    apagado->setProperty("Tag", QStringLiteral("Precio"));
    apagado->setEnabled(false);
    l->addWidget(codigo);
    l->addWidget(nombre);
    l->addWidget(apagado);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    codigo->setFocus();
    ManejarError(ErrorErp::Negocio(QStringLiteral("Falta el nombre"), QStringLiteral("NOMBRE")), QStringLiteral("Frm.cmd"), 1);
    EXPECT_TRUE(nombre->hasFocus());
    ManejarError(ErrorErp::Negocio(QStringLiteral("Precio"), QStringLiteral("Precio")), QStringLiteral("Frm.cmd"), 1);
    EXPECT_TRUE(nombre->hasFocus());   // deshabilitado: no se enfoca
    ManejarError(ErrorErp::Negocio(QStringLiteral("otro"), QStringLiteral("NoHay")), QStringLiteral("Frm.cmd"), 1);
    EXPECT_TRUE(nombre->hasFocus());
}

TEST_F(Reporte, CatalogoYMostrarMensaje) {
    EXPECT_EQ(basError::Mensajes(7), QStringLiteral("Ingrese Datos, es Obligatorio el Campo: "));
    EXPECT_EQ(basError::Mensajes(30), QStringLiteral("El numero de la carta de porte ya existe"));
    EXPECT_EQ(basError::Mensajes(31), QString());
    EXPECT_EQ(basError::Mensajes(-1), QString());

    dialogos().ResponderMensaje(6);
    EXPECT_EQ(basUsuarios::MostrarMensaje(QStringLiteral("¿Graba?"), 36), 6);
    EXPECT_EQ(basUsuarios::MostrarMensaje(QString(), 0), 1);
    const auto& m = dialogos().Mostrados();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1].texto, QStringLiteral(" "));
    EXPECT_EQ(m[1].codigo, 32);
}

TEST_F(Reporte, DisposicionDeLaVentanaDeMensajes) {
    auto d = FrmMsg::Disponer(QString(31, 'a'), 36, QString());
    EXPECT_EQ(d.lineas, 2);
    EXPECT_EQ(d.altoEtiqueta, 520);
    EXPECT_EQ(d.topControles, 960);
    EXPECT_EQ(d.altoVentana, 960 + 315 + 800);
    EXPECT_TRUE(d.botones[0].visible && d.botones[1].visible && !d.botones[2].visible);
    EXPECT_EQ(d.botones[0].caption, QStringLiteral("&Si"));
    EXPECT_EQ(d.botones[1].tag, 7);
    EXPECT_EQ(d.botones[0].left, 720 + 697);   // el par queda centrado

    d = FrmMsg::Disponer(QString(70, 'a'), 64, QString());
    EXPECT_EQ(d.lineas, 4);
    EXPECT_EQ(d.topControles, 120 + 1040 + 100);   // los botones bajan debajo de la etiqueta
    EXPECT_TRUE(!d.botones[0].visible && d.botones[1].visible && !d.botones[2].visible);
    EXPECT_EQ(d.botones[1].caption, QStringLiteral("&Aceptar"));
    EXPECT_EQ(d.botones[1].left, 2295);

    d = FrmMsg::Disponer(QStringLiteral("x"), 19, QString());
    EXPECT_EQ(d.botones[2].caption, QStringLiteral("&Cancelar"));
    EXPECT_EQ(d.botones[2].tag, 2);
    d = FrmMsg::Disponer(QStringLiteral("x"), 50, QString());
    EXPECT_EQ(d.botones[0].caption, QStringLiteral("&Abortar"));
    EXPECT_EQ(d.botones[2].tag, 5);

    d = FrmMsg::Disponer(QStringLiteral("¿Cuál?"), 100, QStringLiteral(" Original , Duplicado "));
    EXPECT_EQ(d.casillas[0].caption, QStringLiteral("Original"));
    EXPECT_EQ(d.casillas[1].caption, QStringLiteral("Duplicado"));
    EXPECT_EQ(d.casillas[0].width, 950);
    EXPECT_FALSE(d.botones[0].visible || d.botones[1].visible || d.botones[2].visible);

    // Sin coma: falla dentro de mostrar, se reporta y el resultado es 0.
    EXPECT_EQ(FrmMsg::Mostrar(QStringLiteral("¿Cuál?"), 100, QString(), QStringLiteral("sin coma")), 0);
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_TRUE(dialogos().Mostrados()[0].texto.contains(QStringLiteral("frmMsg.mostrar")));
}

TEST_F(Reporte, NingunMensajeQuedaSinBotonYEnterPulsaElPrimero) {
    // Sin ícono (el código por omisión de Dialogos::Mensaje) o fuera de la tabla: al menos "Aceptar".
    const std::pair<int, QStringList> casos[] = {
        {0, {"&Aceptar"}}, {1, {"&Aceptar", "&Cancelar"}}, {4, {"&Si", "&No"}}, {5, {"&Reintentar", "&Cancelar"}},
        {7, {"&Aceptar"}}, {64, {"&Aceptar"}}, {70, {"&Aceptar"}},
    };
    for (const auto& [codigo, botones] : casos) {
        SCOPED_TRACE(codigo);
        QStringList vistos;
        for (const auto& b : FrmMsg::Disponer(QStringLiteral("No hay registros para mostrar"), codigo, QString()).botones)
            if (b.visible) vistos << b.caption;
        EXPECT_EQ(vistos, botones);
    }
    for (const auto& [codigo, respuesta] : {std::pair{0, 1}, std::pair{36, 6}, std::pair{1, 1}}) {
        SCOPED_TRACE(codigo);
        FrmMsg w;
        w.mostrar(QStringLiteral("No hay registros para mostrar"), codigo, QString(), QString());
        w.show();
        QTest::keyClick(&w, Qt::Key_Return);
        EXPECT_EQ(w.respuesta, respuesta);
        EXPECT_FALSE(w.isVisible());
    }
}

// El código de un mensaje suma tres partes con bits propios: el juego de botones, el ícono y el botón
// predeterminado. Ninguna cambia lo que deciden las otras: una pregunta Sí/No con "No" preseleccionado
// (256) muestra Sí y No, y el guion de las pruebas no puede contestar lo que la ventana no ofrece.
TEST_F(Reporte, LaVentanaDeMensajesTomaBotonesIconoYPredeterminadoDeSusBits) {
    struct Juego {
        int bits;
        QStringList titulos;
        QList<int> respuestas;
    };
    const Juego juegos[] = {
        {0, {"&Aceptar"}, {1}},
        {1, {"&Aceptar", "&Cancelar"}, {1, 2}},
        {2, {"&Abortar", "&Reintentar", "&Ignorar"}, {3, 4, 5}},
        {3, {"&Si", "&No", "&Cancelar"}, {6, 7, 2}},
        {4, {"&Si", "&No"}, {6, 7}},
        {5, {"&Reintentar", "&Cancelar"}, {4, 2}},
    };
    for (const Juego& j : juegos) {
        for (int icono : {0, 16, 32, 48, 64}) {
            for (int predeterminado : {0, 256, 512, 768}) {
                const int codigo = j.bits + icono + predeterminado;
                SCOPED_TRACE(codigo);
                const FrmMsg::Disposicion d = FrmMsg::Disponer(QStringLiteral("¿Continúa?"), codigo, QString());
                QStringList vistos;
                QList<int> tags;
                for (const auto& b : d.botones)
                    if (b.visible) {
                        vistos << b.caption;
                        tags << b.tag;
                    }
                EXPECT_EQ(vistos, j.titulos);
                EXPECT_EQ(tags, j.respuestas);
                EXPECT_EQ(d.icono, icono);
                // El predeterminado que el juego no tiene deja el primero.
                const int k = predeterminado / 256 < j.titulos.size() ? predeterminado / 256 : 0;
                ASSERT_GE(d.predeterminado, 0);
                EXPECT_EQ(d.botones[size_t(d.predeterminado)].caption, j.titulos[k]);
                for (int r = 1; r <= 7; ++r) EXPECT_EQ(Dialogos::RespuestaPosible(codigo, r), j.respuestas.contains(r)) << r;
                EXPECT_TRUE(Dialogos::RespuestaPosible(codigo, Dialogos::RespCerrada));   // la cruz
            }
        }
    }
    // Las dos opciones responden 0 o 1 y no tienen botones.
    EXPECT_TRUE(Dialogos::RespuestaPosible(100, 1));
    EXPECT_FALSE(Dialogos::RespuestaPosible(100, 7));

    // La ventana real: "No" preseleccionado toma el foco y Enter lo pulsa; "Sí" sigue a mano.
    const int preguntas[] = {Dialogos::SiNo | Dialogos::Pregunta | 256, Dialogos::SiNo | Dialogos::Informacion | 256,
                             Dialogos::SiNo | Dialogos::Critico | 256, Dialogos::SiNo + 256};
    for (int codigo : preguntas) {
        SCOPED_TRACE(codigo);
        FrmMsg w;
        w.mostrar(QStringLiteral("Desea continuar...?"), codigo, QString(), QString());
        w.show();
        QApplication::processEvents();
        auto* si = w.findChild<QPushButton*>(QStringLiteral("CmdDatos_0"));
        auto* no = w.findChild<QPushButton*>(QStringLiteral("CmdDatos_1"));
        ASSERT_TRUE(si && no);
        EXPECT_TRUE(si->isVisible() && no->isVisible());
        EXPECT_EQ(si->text(), QStringLiteral("&Si"));
        EXPECT_TRUE(no->isDefault());
        QTest::keyClick(&w, Qt::Key_Return);
        EXPECT_EQ(w.respuesta, Dialogos::RespNo);
        FrmMsg w2;
        w2.mostrar(QStringLiteral("Desea continuar...?"), codigo, QString(), QString());
        w2.show();
        QTest::mouseClick(w2.findChild<QPushButton*>(QStringLiteral("CmdDatos_0")), Qt::LeftButton);
        EXPECT_EQ(w2.respuesta, Dialogos::RespSi);
    }
    // Aceptar y Cancelar con Cancelar preseleccionado.
    FrmMsg w;
    w.mostrar(QStringLiteral("Anula el comprobante?"), Dialogos::Critico | Dialogos::AceptarCancelar | 256, QString(), QString());
    w.show();
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_EQ(w.respuesta, Dialogos::RespCancelar);
}

TEST_F(Reporte, ElGuionNoPuedeContestarUnBotonQueLaVentanaNoMuestra) {
    Dialogos::ControlarGuion(true);
    Dialogos::Guionado g;
    g.ResponderMensaje(Dialogos::RespSi);
    EXPECT_EQ(g.Mensaje(QStringLiteral("Desea continuar...?"), Dialogos::SiNo | Dialogos::Pregunta | 256, QString(), QString()),
              Dialogos::RespSi);
    // Sin respuesta encolada: la que no hace nada (No, Cancelar; 0 en las dos opciones).
    EXPECT_EQ(g.Mensaje(QStringLiteral("Desea continuar...?"), Dialogos::SiNo | Dialogos::Pregunta | 256, QString(), QString()),
              Dialogos::RespNo);
    EXPECT_EQ(g.Mensaje(QStringLiteral("¿Cuál?"), Dialogos::Opciones, QString(), QStringLiteral("Uno,Dos")), 0);
    EXPECT_DEATH(
        {
            Dialogos::Guionado otro;
            otro.ResponderMensaje(Dialogos::RespSi);
            otro.Mensaje(QStringLiteral("Proceso realizado"), Dialogos::Informacion, QString(), QString());
        },
        "responde 6 al mensaje \"Proceso realizado\".*Aceptar");
    // La sonda del programa entregado lo crea sin control: contesta lo que venga.
    Dialogos::Guionado sonda(false);
    sonda.ResponderMensaje(Dialogos::RespSi);
    EXPECT_EQ(sonda.Mensaje(QStringLiteral("Proceso realizado"), Dialogos::Informacion, QString(), QString()), Dialogos::RespSi);
    Dialogos::ControlarGuion(false);
}

TEST_F(Reporte, LosDialogosDeArchivoNoAbrenEnLaCarpetaDelPrograma) {
    QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documentos.isEmpty() || !QFileInfo(documentos).isDir()) documentos = QDir::homePath();
    // Un nombre solo, nada o la carpeta en que corre el programa: la de documentos del usuario.
    EXPECT_EQ(Dialogos::CarpetaDeInicio(QStringLiteral("SICGAN1.TXT")), QDir(documentos).filePath("SICGAN1.TXT"));
    EXPECT_EQ(Dialogos::CarpetaDeInicio(QString()), documentos);
    EXPECT_EQ(Dialogos::CarpetaDeInicio(QDir::currentPath()), documentos);
    EXPECT_EQ(Dialogos::CarpetaDeInicio(QDir::current().filePath("Libro.xlsx")), QDir(documentos).filePath("Libro.xlsx"));
    // Una ruta completa de otra carpeta se respeta.
    const QString otra = QDir(carpeta()).filePath(QStringLiteral("salida.txt"));
    EXPECT_EQ(Dialogos::CarpetaDeInicio(otra), otra);
}

// El cuadro de entrada de una palabra lleva la palabra por título: con una pregunta corta el cuadro
// sería angosto y el marco la cortaría ("RESUM…NILLA"). Se abre tan ancho como su título entero
// más el ícono y los botones del marco, con lo que propone ya escrito.
TEST_F(Reporte, ElCuadroDeEntradaEsTanAnchoComoSuTituloEntero) {
    Dialogos::Instalar(nullptr);
    const QString titulo = QStringLiteral("RESUMEN_COBRANZA_PLANILLA");
    QFont letra = QApplication::font();
    letra.setBold(true);
    int ancho = 0;
    QString visto, propuesto;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        ancho = d->width();
        visto = d->windowTitle();
        propuesto = d->textValue();
        d->accept();
    });
    const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Planilla (0 = todas)"), titulo, QStringLiteral("0"));
    Dialogos::Instalar(std::shared_ptr<Dialogos::Guionado>(&dialogos(), [](Dialogos::Guionado*) {}));
    EXPECT_TRUE(r.aceptado);
    EXPECT_EQ(r.texto, QStringLiteral("0"));
    EXPECT_EQ(visto, titulo);
    EXPECT_EQ(propuesto, QStringLiteral("0"));
    EXPECT_GE(ancho, QFontMetrics(letra).horizontalAdvance(titulo) + Dialogos::MarcoDelTitulo);
}

TEST_F(Reporte, LosDialogosYMenusDeQtEstanEnCastellano) {
    // El programa (y el main de las pruebas) arranca con las traducciones de Qt instaladas.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copiar"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Ver en:"));
}

TEST_F(Reporte, LaVentanaDeMensajesDevuelveElTagDelBotonPulsado) {
    FrmMsg::SetEmpresa(QStringLiteral("Cooperativa Demo"));
    FrmMsg w;
    w.mostrar(QStringLiteral("¿Borra el registro?"), 36, QString(), QString());
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Cooperativa Demo"));
    auto* no = w.findChild<QPushButton*>(QStringLiteral("CmdDatos_1"));
    ASSERT_TRUE(no);
    EXPECT_EQ(no->text(), QStringLiteral("&No"));
    QTest::mouseClick(no, Qt::LeftButton);
    EXPECT_EQ(w.respuesta, 7);
    EXPECT_FALSE(w.isVisible());
    FrmMsg::SetEmpresa(QString());
}

// Un mensaje, una pregunta o un cuadro de entrada devuelven el frente y el foco a la ventana que los
// levantó. Al cerrarse el diálogo, el área de ventanas hijas activaba otra ("Carga de Cheques",
// abierta desde un recibo, quedaba detrás de "Caja y Bancos" y lo que se escribía después iba a la
// caja). El guion del diálogo hace lo que hacía el área: mientras está abierto, activa la otra.
TEST_F(Reporte, UnDialogoDevuelveElFrenteYElFocoALaVentanaQueLoLevanto) {
    Dialogos::Instalar(nullptr);   // la ventana de mensajes y el cuadro de entrada de verdad
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    const auto hija = [&](const QString& titulo) {
        auto* w = new QWidget();
        w->setWindowTitle(titulo);
        auto* t = new QLineEdit(w);
        (new QVBoxLayout(w))->addWidget(t);
        QMdiSubWindow* s = area->addSubWindow(w);
        s->show();
        return std::pair{s, t};
    };
    const auto [caja, textoCaja] = hija(QStringLiteral("Caja y Bancos"));
    const auto [cheques, textoCheques] = hija(QStringLiteral("Carga de Cheques"));
    principal.resize(800, 600);
    principal.show();
    QApplication::setActiveWindow(&principal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    const std::function<void()> dialogosDePrueba[] = {
        [] { Dialogos::Mensaje(QStringLiteral("El importe es demasiado grande"), Dialogos::Exclamacion); },
        [] { Dialogos::Mensaje(QStringLiteral("Cheque ya ingresado. Es un cheque devuelto?"), Dialogos::SiNo + Dialogos::Pregunta); },
        [] { Dialogos::Entrada(QStringLiteral("Ingrese el Nombre de la plaza"), QStringLiteral("Plaza Inexistente")); },
    };
    for (const auto& levantar : dialogosDePrueba) {
        area->setActiveSubWindow(cheques);
        textoCheques->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), textoCheques);
        bool visto = false;
        QTimer::singleShot(0, [&, caja = caja] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d) return;
            visto = true;
            area->setActiveSubWindow(caja);
            if (auto* entrada = qobject_cast<QInputDialog*>(d)) {
                entrada->reject();
                return;
            }
            for (auto* b : d->findChildren<QPushButton*>())
                if (b->isVisible()) {
                    b->click();
                    return;
                }
        });
        levantar();
        QApplication::processEvents();
        EXPECT_TRUE(visto);
        EXPECT_EQ(area->activeSubWindow(), cheques);
        EXPECT_EQ(QApplication::focusWidget(), textoCheques);
        EXPECT_EQ(QApplication::activeWindow(), &principal);
    }
    Dialogos::Instalar(std::shared_ptr<Dialogos::Guionado>(&dialogos(), [](Dialogos::Guionado*) {}));
    Q_UNUSED(textoCaja)
}

// El mensaje de un libro dañado lleva su ruta, una palabra más ancha que la ventana: quedaba cortada
// por los dos costados. Ahora se corta en renglones dentro de la ventana, que crece hasta que el
// texto entra entero, y lo que dice es el mensaje entero (los cortes no se ven).
TEST_F(Reporte, UnaPalabraMasAnchaQueLaVentanaDeMensajesSeLeeEntera) {
    const QString ruta = QStringLiteral("/home/cajero/Documentos/importaciones_de_cobranzas_2026/"
                                        "rendicion_de_la_sucursal_centro_del_mes_de_diciembre_version_final_corregida.xlsx");
    const QStringList mensajes{QStringLiteral("El libro %1 está dañado: la parte xl/worksheets/sheet1.xml no termina.").arg(ruta),
                               QString(300, QLatin1Char('9')), QStringLiteral("No hay registros para mostrar")};
    for (const QString& mensaje : mensajes) {
        SCOPED_TRACE(mensaje.toStdString());
        FrmMsg w;
        w.mostrar(mensaje, Dialogos::Critico, QString(), QString());
        w.show();
        QApplication::processEvents();
        auto* lbl = w.findChild<QLabel*>(QStringLiteral("lbl"));
        ASSERT_TRUE(lbl);
        EXPECT_EQ(QString(lbl->text()).remove(QChar(0x200B)), mensaje);
        const QRect ocupa = QFontMetrics(lbl->font()).boundingRect(QRect(0, 0, lbl->width(), 100000),
                                                                   int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap), lbl->text());
        EXPECT_LE(ocupa.width(), lbl->width()) << "un renglón más ancho que la etiqueta";
        EXPECT_LE(ocupa.height(), lbl->height()) << "renglones debajo de la etiqueta";
        EXPECT_GE(lbl->x(), 0);
        EXPECT_LE(lbl->geometry().right(), w.width());
        for (auto* b : w.findChildren<QPushButton*>())
            if (b->isVisible()) {
                EXPECT_GE(b->y(), lbl->geometry().bottom()) << "el botón tapa el texto";
                EXPECT_LE(b->geometry().bottom(), w.height());
            }
    }
    // El mensaje corto no cambia de tamaño.
    FrmMsg corto;
    corto.mostrar(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion, QString(), QString());
    const FrmMsg::Disposicion d = FrmMsg::Disponer(QStringLiteral("No hay registros para mostrar"), Dialogos::Informacion, QString());
    EXPECT_EQ(corto.height(), (d.altoVentana + 7) / 15);
}

