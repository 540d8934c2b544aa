// Palabras de la caja de comandos de las utilidades: derechos del ítem que las gobierna, preguntas
// de cada clase de argumento, una falla que no deja la caja inservible, las palabras largas bajo
// la ventana de progreso y la lista "Comandos para Ejecutar" con las palabras del usuario.
#include "SeguridadPrueba.h"
#include "core/ayudas/Progreso.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/principal/FrmComandos.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/Palabras.h"
#include "platform/Grilla.h"
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <map>

namespace {

class PalabrasCaja : public SeguridadPrueba {
protected:
    void SetUp() override {
        SeguridadPrueba::SetUp();
        Palabras::Registrar(QStringLiteral("Prueba_Todo"), QStringLiteral("mnuMovCaja"),
                            {Palabras::Fecha(QStringLiteral("Desde")), Palabras::Numero(QStringLiteral("Importe")),
                             Palabras::Entero(QStringLiteral("Cliente")), Palabras::Texto(QStringLiteral("Nota")),
                             Palabras::SiNo(QStringLiteral("¿Detallado?")),
                             Palabras::Archivo(QStringLiteral("Planilla"), QStringLiteral("Texto (*.txt)|*.txt"))},
                            [this](const Palabras::Respuestas& r) { recibidas << r.Valores(); });
        Palabras::Registrar(QStringLiteral("PRUEBA_PADRON"), QStringLiteral("mnuPadron"), {},
                            [this](const Palabras::Respuestas&) { ++corridas; });
        // Lo que el miembro preguntaría por su cuenta también se lista.
        Palabras::Registrar(QStringLiteral("PRUEBA_CAJA"), QStringLiteral("mnuMovCaja"), {},
                            [this](const Palabras::Respuestas&) { ++corridas; }, {QStringLiteral("Lote"), QStringLiteral("¿Cierra?")});
        Palabras::Registrar(QStringLiteral("PRUEBA_FALLA"), QStringLiteral("mnuMovCaja"), {}, [](const Palabras::Respuestas&) {
            throw ErrorErp(Err::FallaGeneral, QStringLiteral("La planilla no cierra"), QStringLiteral("clsPrueba.Falla"));
        });
        Palabras::RegistrarLarga(QStringLiteral("PRUEBA_LARGA"), QStringLiteral("mnuMovCaja"),
                                 {Palabras::Entero(QStringLiteral("Vueltas"))},
                                 [this](const Palabras::Respuestas& r, Progreso& p) {
                                     Recordset rs = p.Leer(QStringLiteral("SELECT COUNT(*) FROM Usuarios"), {}, S());
                                     leidos = rs.Valor(0).toInt();
                                     p.Total(int(r.Entero(0)));
                                     for (qint64 i = 0; i < r.Entero(0); ++i) p.Avanzar();
                                     ++corridas;   // solo si nadie canceló
                                 });
        archivo = carpeta() + QStringLiteral("/planilla.txt");
        QFile a(archivo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    }
    void TearDown() override {
        for (const char* p : {"PRUEBA_TODO", "PRUEBA_PADRON", "PRUEBA_CAJA", "PRUEBA_FALLA", "PRUEBA_LARGA"})
            Palabras::Quitar(QString::fromLatin1(p));
        Progreso::Guionar(nullptr);
        SeguridadPrueba::TearDown();
    }
    void ingresar(const char* usuario, const char* clave) {
        ASSERT_EQ(basUsuarios::VrificaUsuario(QString::fromLatin1(usuario), QString::fromLatin1(clave)), 0);
        dialogos().Limpiar();
    }
    void ejecutar(const QString& texto) {
        caja.Text1->setText(texto);
        caja.Command1->click();
    }
    QStringList preguntas() const {
        QStringList r;
        for (const auto& m : const_cast<PalabrasCaja*>(this)->dialogos().Mostrados())
            if (m.tipo != QLatin1String("mensaje") || m.codigo == (Dialogos::SiNoCancelar | Dialogos::Pregunta)) r << m.texto;
        return r;
    }
    QStringList avisos() const {
        QStringList r;
        for (const auto& m : const_cast<PalabrasCaja*>(this)->dialogos().Mostrados())
            if (m.tipo == QLatin1String("mensaje") && m.codigo != (Dialogos::SiNoCancelar | Dialogos::Pregunta)) r << m.texto;
        return r;
    }
    static QStringList nombres(const QList<const Palabras::Palabra*>& l) {
        QStringList r;
        for (const Palabras::Palabra* p : l) r << p->nombre;
        return r;
    }

    FrmUtilerias caja;
    QList<QVariantList> recibidas;
    int corridas = 0;
    int leidos = -1;
    QString archivo;
};

// El punto de venta y el número de un comprobante se piden con los límites del organismo: uno fuera de
// ellos se dice y se vuelve a pedir, nunca llega como otro número (antes "75535" llegaba como el punto
// 9999 y "4294967357" como el número 61, por la conversión a qint16 y a qint32 del miembro).
TEST_P(PalabrasCaja, ElPuntoDeVentaYElNumeroFueraDeSusLimitesSeDicenYSeVuelvenAPedir) {
    ingresar("ADMIN", "clave");
    QVariantList recibido;
    Palabras::Registrar(QStringLiteral("PRUEBA_COMPROBANTE"), QStringLiteral("mnuMovCaja"), {Palabras::PuntoDeVenta(), Palabras::NumeroComprobante()},
                        [&recibido](const Palabras::Respuestas& r) { recibido = {r.Entero16(0), r.EnteroInt(1)}; });
    for (const char* e : {"0", "100000", "7", "4294967357", "100000000", "61"}) dialogos().ResponderEntrada(QString::fromLatin1(e));
    ejecutar(QStringLiteral("PRUEBA_COMPROBANTE"));
    EXPECT_EQ(avisos(), (QStringList{"Punto de venta: el número \"0\" no está entre 1 y 99,998",
                                     "Punto de venta: el número \"100000\" no está entre 1 y 99,998",
                                     "Número: el número \"4294967357\" no está entre 1 y 99,999,999",
                                     "Número: el número \"100000000\" no está entre 1 y 99,999,999"}));
    EXPECT_EQ(recibido, (QVariantList{qint16(7), 61}));
    // Un punto de venta que el organismo admite y el miembro no puede recibir (un qint16) se dice y la
    // palabra no corre.
    recibido.clear();
    dialogos().Limpiar();
    for (const char* e : {"75535", "61"}) dialogos().ResponderEntrada(QString::fromLatin1(e));
    ejecutar(QStringLiteral("PRUEBA_COMPROBANTE"));
    Palabras::Quitar(QStringLiteral("PRUEBA_COMPROBANTE"));
    EXPECT_TRUE(avisos().join('|').contains("El número \"75535\" no está entre -32,768 y 32,767")) << avisos().join('|').toStdString();
    EXPECT_TRUE(recibido.isEmpty());
    // Las palabras de los comprobantes los piden así ("GENERAR_REMITO", "ANULAR_COMPROBANTE", ...).
    for (const char* palabra : {"GENERAR_REMITO", "GENERAR_X", "REFACTURAR", "ANULAR_COMPROBANTE", "PEDIDO_CLIENTE", "IMPRIMIR_COMISIONES"}) {
        const Palabras::Palabra* w = Palabras::Buscar(QString::fromLatin1(palabra));
        if (!w) continue;   // de otro módulo, que esta prueba no carga
        int puntos = 0;
        for (const Palabras::Argumento& a : w->argumentos)
            if (a.pregunta == QLatin1String("Punto de venta")) {
                ++puntos;
                EXPECT_EQ(a.maximo, Palabras::PuntoVentaMaximo) << palabra;
            }
        EXPECT_EQ(puntos, 1) << palabra;
    }
}

TEST_P(PalabrasCaja, CadaClaseDeArgumentoSePideYUnaRespuestaMalaOUnaCancelacionNoCorreNada) {
    ingresar("ADMIN", "clave");
    ahora = QDateTime(QDate(2024, 5, 20), QTime(9, 0));
    struct Entrada {
        const char* texto;
        bool aceptada = true;
    };
    struct Caso {
        const char* nombre;
        std::vector<Entrada> entradas;
        int siNo;                 // respuesta a "¿Detallado?" (0: no se llega)
        const char* archivo;      // respuesta a "Planilla" (nullptr: no se llega)
        int preguntas;            // cuántas preguntas se hicieron
        const char* aviso;        // el aviso que se mostró (nullptr: ninguno)
    };
    const std::string existente = archivo.toStdString();
    const Caso casos[] = {
        {"fecha imposible (se vuelve a pedir)", {{"31/02/2024"}}, 0, nullptr, 2, "Fecha inválida"},
        // Lo que se contesta se lee entero: una fecha con algo después no es una fecha (antes se leía su
        // comienzo).
        {"fecha con algo después (se vuelve a pedir)", {{"01/03/2024 x"}}, 0, nullptr, 2, "Fecha inválida"},
        {"fecha seguida de cifras (se vuelve a pedir)", {{"1/3/24/5"}}, 0, nullptr, 2, "Fecha inválida"},
        {"fecha imposible y después una buena", {{"31/02/2024"}, {"01/03/2024"}, {"", false}}, 0, nullptr, 3, "Fecha inválida"},
        {"fecha cancelada", {{"", false}}, 0, nullptr, 1, nullptr},
        // Un número que no lo es se avisa y se vuelve a pedir (acá la segunda vez se cancela).
        {"importe que no es número", {{"01/03/2024"}, {"x"}}, 0, nullptr, 3, "Debe ingresar un valor numerico"},
        {"importe vacío", {{"01/03/2024"}, {"  "}}, 0, nullptr, 3, "Debe ingresar un valor numerico"},
        {"entero con decimales", {{"01/03/2024"}, {"10"}, {"12.5"}}, 0, nullptr, 4, "Debe ingresar un valor numerico"},
        {"texto cancelado", {{"01/03/2024"}, {"10"}, {"12"}, {"x", false}}, 0, nullptr, 4, nullptr},
        {"sí o no cancelado", {{"01/03/2024"}, {"10"}, {"12"}, {"nota"}}, Dialogos::RespCancelar, nullptr, 5, nullptr},
        {"sin archivo", {{"01/03/2024"}, {"10"}, {"12"}, {"nota"}}, Dialogos::RespSi, "", 6, nullptr},
        {"archivo que no existe", {{"01/03/2024"}, {"10"}, {"12"}, {"nota"}}, Dialogos::RespSi, "/no/existe.txt", 6,
         "No existe el archivo /no/existe.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos().Limpiar();
        for (const Entrada& e : c.entradas) dialogos().ResponderEntrada(QString::fromUtf8(e.texto), e.aceptada);
        if (c.siNo) dialogos().ResponderMensaje(c.siNo);
        if (c.archivo) dialogos().ResponderArchivo(QString::fromUtf8(c.archivo));
        ejecutar(QStringLiteral("prueba_todo"));
        EXPECT_EQ(preguntas().size(), c.preguntas) << preguntas().join('|').toStdString();
        EXPECT_EQ(avisos(), c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList());
        EXPECT_TRUE(recibidas.isEmpty());
    }

    dialogos().Limpiar();
    for (const char* e : {" 1/3/2024 ", "1,234.50", "12", "  con blancos  "}) dialogos().ResponderEntrada(QString::fromUtf8(e));
    dialogos().ResponderMensaje(Dialogos::RespNo);
    dialogos().ResponderArchivo(archivo);
    ejecutar(QStringLiteral("  Prueba_Todo "));
    ASSERT_EQ(recibidas.size(), 1);
    const Palabras::Respuestas r(recibidas.front());
    EXPECT_EQ(r.Fecha(0), QDate(2024, 3, 1));
    EXPECT_EQ(r.Numero(1), Importe::DesdeTexto(QStringLiteral("1234.5")));
    EXPECT_EQ(r.Entero(2), 12);
    EXPECT_EQ(r.Texto(3), QStringLiteral("con blancos"));
    EXPECT_FALSE(r.SiNo(4));
    EXPECT_EQ(r.Archivo(5), archivo);
    EXPECT_EQ(preguntas(), QStringList({"Desde", "Importe", "Cliente", "Nota", "¿Detallado?", "Planilla"}));
    EXPECT_TRUE(avisos().isEmpty());
    // Cada pregunta lleva la palabra como título; la fecha propone la de hoy; el archivo, su filtro.
    const auto& mostrados = dialogos().Mostrados();
    EXPECT_EQ(mostrados[0].titulo, QStringLiteral("PRUEBA_TODO"));
    EXPECT_EQ(mostrados[0].opciones, QStringLiteral("20/05/2024"));
    EXPECT_EQ(mostrados[5].opciones, QStringLiteral("Texto (*.txt)|*.txt"));
    EXPECT_EQ(mostrados[5].codigo, 0);   // para leer
}

// Una pregunta que ofrece el 0 abre con el 0 escrito, escriba como escriba ese "todos" ("(0 = todos)",
// "(0, todos)", "0 todas", "todos = 0"), y Enter sobre el cuadro en blanco es ese 0, no "Debe
// ingresar un valor numerico": la palabra corre. Una que no lo ofrece sigue pidiendo un número, y una
// respuesta que no es número se avisa y se vuelve a pedir: la palabra corre con la buena.
TEST_P(PalabrasCaja, UnaPreguntaQueOfreceElCeroLoProponeYEnBlancoValeEseCero) {
    ingresar("ADMIN", "clave");
    Palabras::Registrar(QStringLiteral("PRUEBA_CERO"), QStringLiteral("mnuMovCaja"),
                        {Palabras::Entero(QStringLiteral("Cliente (cuenta, 0 = todos)")),
                         Palabras::Numero(QStringLiteral("Ajuste por mermas (kg, 0 = ninguno)")),
                         Palabras::Texto(QStringLiteral("Planillas separadas por comas (0 = todas)")),
                         Palabras::Entero(QStringLiteral("Depósito (0, todos)")),
                         Palabras::Entero(QStringLiteral("Condición (1 cuenta corriente, 2 contado, 0 todas)")),
                         Palabras::Texto(QStringLiteral("Tipos (0 todos, 1 facturas, 2 notas de crédito)")),
                         Palabras::Entero(QStringLiteral("Estado (Todos = 0)")),
                         Palabras::Entero(QStringLiteral("Hasta el pedido número"))},
                        [this](const Palabras::Respuestas& r) { recibidas << r.Valores(); });
    const QVariant cero = qint64(0), ninguno = QVariant::fromValue(Importe());
    const struct {
        const char* nombre;
        std::vector<const char*> respuestas;
        QVariantList recibido;   // vacío: no corrió
        QStringList avisos;
        int preguntas;
    } casos[] = {
        {"todo en blanco salvo el último", {"", " ", "", "", "", "", "", "7"}, {cero, ninguno, "0", cero, cero, "0", cero, qint64(7)}, {}, 8},
        {"el cero propuesto tal cual", {"0", "0", "0", "0", "0", "0", "0", "7"}, {cero, ninguno, "0", cero, cero, "0", cero, qint64(7)}, {}, 8},
        {"lo escrito manda", {"12", "3.5", "4,5", "2", "1", "8", "3", "7"},
         {qint64(12), QVariant::fromValue(Importe::DesdeTexto(QStringLiteral("3.5"))), "4,5", qint64(2), qint64(1), "8", qint64(3), qint64(7)},
         {},
         8},
        // Lo que no es número se avisa y se vuelve a preguntar lo mismo; la palabra corre con lo que
        // llega después (acá el 0 que la pregunta propone).
        {"una respuesta mala se vuelve a pedir", {"x", "", "", "", "12.5", "", "", "", "", "abc", "7"},
         {cero, ninguno, "0", cero, cero, "0", cero, qint64(7)},
         {"Debe ingresar un valor numerico", "Debe ingresar un valor numerico", "Debe ingresar un valor numerico"},
         11},
        {"sin cero que ofrecer, en blanco se vuelve a pedir", {"", "", "", "", "", "", "", ""}, {}, {"Debe ingresar un valor numerico"}, 9},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos().Limpiar();
        recibidas.clear();
        for (const char* r : c.respuestas) dialogos().ResponderEntrada(QString::fromUtf8(r));
        ejecutar(QStringLiteral("PRUEBA_CERO"));
        EXPECT_EQ(avisos(), c.avisos);
        EXPECT_EQ(preguntas().size(), c.preguntas) << preguntas().join('|').toStdString();
        if (c.recibido.isEmpty()) {
            EXPECT_TRUE(recibidas.isEmpty());
            continue;
        }
        ASSERT_EQ(recibidas.size(), 1);
        const Palabras::Respuestas r(recibidas.front());
        for (int k : {0, 3, 4, 6, 7}) EXPECT_EQ(r.Entero(k), c.recibido[k].toLongLong()) << k;
        EXPECT_EQ(r.Numero(1), Importe::Desde(c.recibido[1]));
        EXPECT_EQ(r.Texto(2), c.recibido[2].toString());
        EXPECT_EQ(r.Texto(5), c.recibido[5].toString());
    }
    // Lo que cada cuadro trae escrito al abrirse: el 0 que su pregunta ofrece, o nada.
    QStringList propuestos;
    for (const Palabras::Argumento& a : Palabras::Buscar(QStringLiteral("PRUEBA_CERO"))->argumentos) propuestos << a.propuesta;
    EXPECT_EQ(propuestos, (QStringList{"0", "0", "0", "0", "0", "0", "0", ""}));
    // El cuadro que se vuelve a abrir propone lo mismo que la primera vez.
    dialogos().Limpiar();
    for (const char* r : {"x", ""}) dialogos().ResponderEntrada(QString::fromUtf8(r));
    ejecutar(QStringLiteral("PRUEBA_CERO"));
    ASSERT_GE(dialogos().Mostrados().size(), 3u);
    EXPECT_EQ(dialogos().Mostrados()[2].texto, QStringLiteral("Cliente (cuenta, 0 = todos)"));
    EXPECT_EQ(dialogos().Mostrados()[2].opciones, QStringLiteral("0"));
    Palabras::Quitar(QStringLiteral("PRUEBA_CERO"));

    const struct {
        const char* pregunta;
        bool ofrece;
    } preguntas[] = {
        {"Cliente (0 = todos)", true},
        {"Orden: 1 = número, 2 = clase y número, 0 = otro", true},
        {"0 = todas las plantas", true},
        {"Depósito (0, todos)", true},
        {"Sección de los comprobantes (0, todas)", true},
        {"Estado (1 sin cumplir, 2 por entregar, 0 todos)", true},
        {"Tipos (0 todos, 1 facturas)", true},
        {"Especie (0: todas)", true},
        {"Rubro (0=todos)", true},
        {"Línea (0 - todas)", true},
        {"Zona (todas = 0)", true},
        {"Vendedor (todos, 0)", true},
        {"Solo los que vencen el (01/01/1900 = todos)", false},
        {"Importe mínimo (10 = diez pesos)", false},
        {"Hasta la cuenta (100 todas)", false},
        {"Sección (1 = pollos, otra = preventa)", false},
        {"Vendedores (números separados por comas, vacío = todos)", false},
        {"Stock: + positivo, - negativo, 0 cero (en blanco, todos)", false},
        {"Día de la semana (1 a 7; 8 = todos)", false},
    };
    for (const auto& p : preguntas) EXPECT_EQ(Palabras::OfreceCero(QString::fromUtf8(p.pregunta)), p.ofrece) << p.pregunta;
    // Una fecha o un sí o no no proponen el 0 aunque su pregunta lo nombre.
    EXPECT_EQ(Palabras::Fecha(QStringLiteral("Desde (0 = hoy)")).propuesta, QString());
    EXPECT_EQ(Palabras::SiNo(QStringLiteral("¿Todas? (0 = no)")).propuesta, QString());
}

TEST_P(PalabrasCaja, SinElDerechoDeSuItemLaPalabraSeRechazaSinPreguntarYLaListaMuestraSoloLasDelUsuario) {
    ingresar("Perez", "Secreta");   // perfil de tesorería: mnuMovCaja sí, mnuPadron y mnuHerramientas no
    ejecutar(QStringLiteral("prueba_padron"));
    // El rechazo de siempre: qué se quiso hacer, quién y el derecho que le falta (título e ítem).
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Sin permiso para ejecutar \"PRUEBA_PADRON\": el usuario Perez no tiene "
                                                              "el derecho \"Padron de Clientes\".")});
    ejecutar(QStringLiteral("VERSION"));
    EXPECT_EQ(dialogos().Textos().last(), Palabras::MensajeSinDerecho(QStringLiteral("VERSION")));
    EXPECT_EQ(corridas, 0);
    ejecutar(QStringLiteral("prueba_caja"));
    EXPECT_EQ(corridas, 1);

    const QStringList suyas = nombres(Palabras::DelUsuario());
    EXPECT_TRUE(suyas.contains(QStringLiteral("PRUEBA_CAJA")));
    EXPECT_TRUE(suyas.contains(QStringLiteral("PRUEBA_TODO")));
    EXPECT_FALSE(suyas.contains(QStringLiteral("PRUEBA_PADRON")));
    EXPECT_FALSE(suyas.contains(QStringLiteral("VERSION")));
    for (const Palabras::Palabra* p : Palabras::DelUsuario()) EXPECT_TRUE(basUsuarios::AccesoMenu(p->item)) << p->nombre.toStdString();

    // "Comandos para Ejecutar": las mismas, con el ítem y lo que piden; "Ejecutar" corre la elegida.
    FrmComandos lista;
    QStringList filas;
    for (int i = 1; i < lista.fgrdata->Rows(); ++i) filas << lista.fgrdata->TextMatrix(i, 0);
    EXPECT_EQ(filas, suyas);
    const int todo = int(filas.indexOf(QStringLiteral("PRUEBA_TODO"))) + 1;
    EXPECT_EQ(lista.fgrdata->TextMatrix(todo, 1), QStringLiteral("Carga de Movimientos"));
    EXPECT_EQ(lista.fgrdata->TextMatrix(todo, 2), QStringLiteral("Desde, Importe, Cliente, Nota, ¿Detallado?, Planilla"));
    EXPECT_EQ(lista.fgrdata->TextMatrix(int(filas.indexOf(QStringLiteral("PRUEBA_CAJA"))) + 1, 2), QStringLiteral("Lote, ¿Cierra?"));
    lista.fgrdata->Select(int(filas.indexOf(QStringLiteral("PRUEBA_CAJA"))) + 1, 0);
    lista.Command1->click();
    EXPECT_EQ(corridas, 2);
}

// "Ítem del menú" de "Comandos para Ejecutar" nombra el ítem como lo muestra el menú, nunca por su
// nombre interno ("Herramientas", no "Herramientas (mnuHerramientas)" ni "mnuHerramientas").
TEST_P(PalabrasCaja, LaListaDeComandosNombraCadaItemComoElMenu) {
    ingresar("ADMIN", "clave");
    FrmComandos lista;
    const Grilla* g = lista.fgrdata;
    std::map<QString, QString> items;
    for (int f = 1; f < g->Rows(); ++f) {
        const QString palabra = g->TextMatrix(f, 0), item = g->TextMatrix(f, 1);
        items[palabra] = item;
        const Palabras::Palabra* p = Palabras::Buscar(palabra);
        ASSERT_NE(p, nullptr) << palabra.toStdString();
        EXPECT_FALSE(item.isEmpty()) << palabra.toStdString();
        EXPECT_FALSE(item.contains(p->item, Qt::CaseInsensitive)) << palabra.toStdString() << ": " << item.toStdString();
    }
    const struct {
        const char* palabra;
        const char* item;
    } casos[] = {{"VERSION", "Herramientas"}, {"PRUEBA_TODO", "Carga de Movimientos"}, {"PRUEBA_PADRON", "Padron de Clientes"}};
    for (const auto& c : casos) EXPECT_EQ(items[QString::fromLatin1(c.palabra)], QString::fromUtf8(c.item)) << c.palabra;
}

// "Comandos para Ejecutar" maximizada: las columnas crecen con la ventana (y vuelven a su ancho al
// achicarla); lo que igual no entra en una celda se lee entero al dejar el ratón sobre ella.
TEST_P(PalabrasCaja, LaListaDeComandosCreceConLaVentanaYMuestraEnteroLoCortado) {
    ingresar("ADMIN", "clave");
    FrmComandos lista;
    lista.resize(700, 380);
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    Grilla* g = lista.fgrdata;
    const auto anchos = [g] {
        std::vector<int> a;
        for (int c = 0; c < g->Cols(); ++c) a.push_back(g->columnWidth(c));
        return a;
    };
    const std::vector<int> chicos = anchos();
    lista.resize(1400, 760);
    QApplication::processEvents();
    const std::vector<int> grandes = anchos();
    int suma = 0;
    for (int c = 0; c < g->Cols(); ++c) {
        EXPECT_GT(grandes[size_t(c)], chicos[size_t(c)]) << c;
        suma += grandes[size_t(c)];
    }
    EXPECT_LE(suma, g->viewport()->width());
    EXPECT_GE(suma, g->viewport()->width() - g->Cols());
    lista.resize(700, 380);
    QApplication::processEvents();
    EXPECT_EQ(anchos(), chicos);

    // La celda "Pide" de PRUEBA_TODO no entra en su columna: la ayuda la muestra entera.
    int fila = 1;
    while (fila < g->Rows() && g->TextMatrix(fila, 0) != QLatin1String("PRUEBA_TODO")) ++fila;
    ASSERT_LT(fila, g->Rows());
    ASSERT_GT(g->AnchoTexto(fila, 2), g->columnWidth(2));
    g->scrollTo(g->model()->index(fila - g->FixedRows(), 2));
    const auto ayudaEn = [g, fila](int col) {
        const QRect celda = g->visualRect(g->model()->index(fila - g->FixedRows(), col));
        QHelpEvent ayuda(QEvent::ToolTip, celda.center(), g->viewport()->mapToGlobal(celda.center()));
        QApplication::sendEvent(g->viewport(), &ayuda);
        return QToolTip::text();
    };
    EXPECT_EQ(ayudaEn(0), QString());   // una celda que se ve entera no tiene ayuda
    EXPECT_EQ(ayudaEn(2), QStringLiteral("Desde, Importe, Cliente, Nota, ¿Detallado?, Planilla"));
}

TEST_P(PalabrasCaja, UnaFallaVaAlInformeDeErroresYLaCajaSigueAndando) {
    ingresar("ADMIN", "clave");
    ejecutar(QStringLiteral("PRUEBA_FALLA"));
    EXPECT_TRUE(dialogos().Textos().join('|').contains(QStringLiteral("La planilla no cierra"))) << dialogos().Textos().join('|').toStdString();
    ejecutar(QStringLiteral("PRUEBA_CAJA"));
    EXPECT_EQ(corridas, 1);
    // Un texto que no es palabra sigue siendo el nombre de una ventana.
    dialogos().Limpiar();
    ejecutar(QStringLiteral("PRUEBA_NADA"));
    EXPECT_TRUE(dialogos().Textos().join('|').startsWith(QStringLiteral("No existe Formulario ... 424")));
}

TEST_P(PalabrasCaja, UnaPalabraLargaCorreBajoLaVentanaDeProgresoYUnCorteNoTerminaElMiembro) {
    ingresar("ADMIN", "clave");
    Progreso::Guion guion;
    Progreso::Guionar(&guion);
    dialogos().ResponderEntrada(QStringLiteral("3"));
    ejecutar(QStringLiteral("prueba_larga"));
    EXPECT_EQ(guion.titulos, QStringList{QStringLiteral("PRUEBA_LARGA")});
    EXPECT_EQ(guion.lecturas, 1);
    EXPECT_EQ(leidos, 8);
    EXPECT_EQ(guion.pasos, 3);
    EXPECT_EQ(corridas, 1);

    guion.cancelarEnPaso = guion.pasos + 2;
    dialogos().Limpiar();
    dialogos().ResponderEntrada(QStringLiteral("3"));
    ejecutar(QStringLiteral("prueba_larga"));
    EXPECT_TRUE(guion.cancelado);
    EXPECT_EQ(corridas, 1);
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Vueltas")});   // un corte no es un error
}

TEST_P(PalabrasCaja, VersionYTasaVialSonPalabrasDeHerramientasQueDicenLoDeSiempre) {
    ingresar("ADMIN", "clave");
    Sistema().strBase = QStringLiteral("Cooperativa");
    Sistema().StrServer = QStringLiteral("servidor1");
    ejecutar(QStringLiteral(" version "));
    const auto& m = dialogos().Mostrados().back();
    EXPECT_EQ(m.codigo, Dialogos::Informacion);
    EXPECT_TRUE(m.titulo.startsWith(QCoreApplication::applicationFilePath()));
    const QStringList lineas = m.texto.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lineas.size(), 22);
    EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("Modificación del EXE: ")));
    EXPECT_EQ(lineas[3], QStringLiteral("Raiz de EXE: ") + QCoreApplication::applicationFilePath());
    EXPECT_EQ(lineas[4], QString(39, '-'));
    EXPECT_EQ(lineas[5], QStringLiteral("Fecha Enviada la Cls: 10/09/2019"));
    EXPECT_EQ(lineas[8], QStringLiteral("Base Central: Cooperativa"));
    EXPECT_EQ(lineas[11], QStringLiteral("Nombre Server ERP: servidor1"));
    EXPECT_EQ(lineas[12], QStringLiteral("Nombre Usuario ERP: ADMIN"));

    // El listado de tasa vial pide las dos fechas; la vista de omisión no tiene renglones.
    dialogos().ResponderEntrada(QStringLiteral("01/01/2026"));
    dialogos().ResponderEntrada(QStringLiteral("31/12/2026"));
    ejecutar(QStringLiteral("tasavial"));
    EXPECT_EQ(dialogos().Textos().last(), QStringLiteral("No se encuentran datos"));
    for (const char* p : {"VERSION", "TASAVIAL"}) {
        const Palabras::Palabra* w = Palabras::Buscar(QString::fromLatin1(p));
        ASSERT_NE(w, nullptr) << p;
        EXPECT_EQ(w->item, QStringLiteral("mnuHerramientas"));
        EXPECT_TRUE(w->argumentos.isEmpty());
    }
}

TEST(PalabrasRegistradas, NingunaTapaUnaVentanaNiUnComandoFijoYTodasDicenSuItem) {
    for (const Palabras::Palabra* p : Palabras::Todas()) {
        SCOPED_TRACE(p->nombre.toStdString());
        EXPECT_EQ(p->nombre, p->nombre.toUpper());
        EXPECT_FALSE(Registro::Ventanas().Existe(p->nombre));
        EXPECT_FALSE(p->item.isEmpty());
        EXPECT_EQ(Palabras::Buscar(QStringLiteral(" ") + p->nombre.toLower()), p);
    }
}

// Lo que una palabra pregunta solo a veces se lista con su condición al final y un "…" por la parte
// que cambia; la sonda del recorrido reconoce la pregunta mostrada por lo listado.
TEST(PalabrasRegistradas, UnaPreguntaConCondicionOConPartesQueCambianSeReconoceAlMostrarse) {
    Palabras::Palabra p;
    p.argumentos = {Palabras::Entero(QStringLiteral("Número"))};
    p.preguntasDelMiembro = {QStringLiteral("Ingrese el número de hoja (si la instalación numera las hojas)"),
                             QStringLiteral("Está por ANULAR el Comprobante: …, confirma...?"),
                             QStringLiteral("Esta por eliminar un movimiento de cerales, Remito X - … Confirma...? (si tiene remitos)")};
    EXPECT_EQ(p.Preguntas(), QStringLiteral("Número, Ingrese el número de hoja (si la instalación numera las hojas), Está por ANULAR el "
                                            "Comprobante: …, confirma...?, Esta por eliminar un movimiento de cerales, Remito X - … "
                                            "Confirma...? (si tiene remitos)"));
    const struct {
        const char* mostrado;
        bool listada;
    } casos[] = {
        {"Número", true},
        {"Otra vez: Número", true},
        {"Ingrese el número de hoja", true},
        {"Está por ANULAR el Comprobante: FC A 0001-00000012, confirma...?", true},
        {"Esta por eliminar un movimiento de cerales, Remito X - 0001 - 00000012. Confirma...?", true},
        {"Está por ANULAR el Comprobante: FC A 0001-00000012", false},
        {"confirma...?", false},
        {"Ingrese el número de hoja (si la instalación numera las hojas)X", false},
        {"¿Ordena por cliente?", false},
    };
    for (const auto& c : casos) EXPECT_EQ(p.Lista(QString::fromUtf8(c.mostrado)), c.listada) << c.mostrado;
}

ERP_INSTANCIAR_MOTORES(PalabrasCaja);

} // namespace

namespace {

// Una respuesta entera que el miembro recibe como int no da vuelta: la que no cabe es un error de
// negocio con el número y los límites (antes 4294967297 llegaba como 1), la que cabe llega igual.
TEST(PalabrasRespuestas, UnEnteroQueNoCabeEnUnIntNoLlegaComoOtroNumero) {
    const Palabras::Respuestas r(QVariantList{qint64(4294967297LL), qint64(-2147483649LL), qint64(2147483647), qint64(-2147483648LL)});
    for (int i : {0, 1}) {
        try {
            (void)r.EnteroInt(i);
            ADD_FAILURE() << "la respuesta " << i << " no debía caber";
        } catch (const ErrorErp& e) {
            EXPECT_EQ(e.Number, Err::Negocio);
            EXPECT_TRUE(e.Description.startsWith(QStringLiteral("El número \"%1\" no está entre").arg(r.Entero(i)))) << e.Description.toStdString();
        }
    }
    EXPECT_EQ(r.EnteroInt(2), 2147483647);
    EXPECT_EQ(r.EnteroInt(3), -2147483647 - 1);
    // Como qint16 (un punto de venta, una sección): 75535 no es el 9999 que daba la conversión.
    const Palabras::Respuestas corto(QVariantList{qint64(75535), qint64(-32769), qint64(32767)});
    for (int i : {0, 1}) EXPECT_THROW((void)corto.Entero16(i), ErrorErp) << i;
    EXPECT_EQ(corto.Entero16(2), 32767);
    EXPECT_THROW((void)Palabras::ComoInt(4294967357LL, QStringLiteral("El cliente")), ErrorErp);
}

} // namespace
