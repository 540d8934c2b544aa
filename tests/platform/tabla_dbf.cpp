// Tablas .dbf (dBASE III / FoxPro 2 y Visual FoxPro) leídas y escritas en el archivo mismo, y las
// páginas de códigos de un byte. Las tablas de partida se arman acá byte por byte, como las deja
// el programa dueño, sin pasar por el escritor que se prueba.
#include "platform/CodigoPagina.h"
#include "platform/TablaDbf.h"
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct CampoCrudo {
    const char* nombre;
    char tipo;
    int largo;
    int decimales = 0;
    int banderas = 0;   // Visual FoxPro: 0x01 de sistema, 0x02 admite Null
};

// Encabezado de 32 bytes, descriptores, 0x0D, `enlace` bytes de área de enlace (Visual FoxPro),
// los registros (cada uno con su marca de borrado) y 0x1A.
QByteArray TablaCruda(char version, uchar marcaPagina, const std::vector<CampoCrudo>& campos,
                      const std::vector<QByteArray>& registros, int enlace = 0, int cantidadDeclarada = -1) {
    int largoRegistro = 1;
    for (const auto& c : campos) largoRegistro += c.largo;
    const int largoEncabezado = 32 + 32 * int(campos.size()) + 1 + enlace;
    QByteArray b(32, '\0');
    b[0] = version;
    b[1] = char(124);   // 2024
    b[2] = 3;
    b[3] = 5;
    const quint32 n = cantidadDeclarada < 0 ? quint32(registros.size()) : quint32(cantidadDeclarada);
    for (int i = 0; i < 4; ++i) b[4 + i] = char((n >> (8 * i)) & 0xFF);
    b[8] = char(largoEncabezado & 0xFF);
    b[9] = char(largoEncabezado >> 8);
    b[10] = char(largoRegistro & 0xFF);
    b[11] = char(largoRegistro >> 8);
    b[29] = char(marcaPagina);
    int desplazamiento = 1;
    for (const auto& c : campos) {
        QByteArray d(32, '\0');
        const QByteArray nombre(c.nombre);
        d.replace(0, nombre.size(), nombre);
        d[11] = c.tipo;
        for (int i = 0; i < 4; ++i) d[12 + i] = char((desplazamiento >> (8 * i)) & 0xFF);
        d[16] = char(c.largo);
        d[17] = char(c.decimales);
        d[18] = char(c.banderas);
        b += d;
        desplazamiento += c.largo;
    }
    b += char(0x0D);
    b += QByteArray(enlace, '\0');
    for (const auto& r : registros) {
        EXPECT_EQ(r.size(), largoRegistro) << r.constData();
        b += r;
    }
    b += char(0x1A);
    return b;
}

// La cuenta de la contabilidad anterior: CODIGO C(6), NOMBRE C(12), SALDO N(10,2), NRO N(4,0),
// FECBAJA D, ACTIVO L, OBS M (puntero de diez cifras al archivo de memos). Página 850.
const std::vector<CampoCrudo> CamposCuentas = {{"CODIGO", 'C', 6}, {"NOMBRE", 'C', 12}, {"SALDO", 'N', 10, 2},
                                               {"NRO", 'N', 4}, {"FECBAJA", 'D', 8}, {"ACTIVO", 'L', 1},
                                               {"OBS", 'M', 10}};
// "PEÑA" en la página 850: la Ñ es 0xA5.
const QByteArray RegistroPena = QByteArray(" 000123PE") + char(0xA5) + QByteArray("A JUAN   ") + "   1500.50" + "  12" +
                                "20240305" + "T" + "         7";
const QByteArray RegistroBorrado = QByteArray("*000124BORRADO     ") + "      0.00" + "   0" + "        " + "F" + "          ";
const QByteArray RegistroVacio = QByteArray(" ") + "   125" + "GOMEZ       " + "          " + "    " + "        " + "?" + "          ";

class TablaDbfPrueba : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }
    void Escribir(const QString& nombre, const QByteArray& bytes) {
        QFile f(Ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Leer(const QString& nombre) const {
        QFile f(Ruta(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray Cuentas() const { return TablaCruda(0x83, 0x02, CamposCuentas, {RegistroPena, RegistroBorrado, RegistroVacio}); }
};

std::string Mensaje(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErrorDbf& e) {
        return e.what();
    }
    return "(sin error)";
}

} // namespace

TEST(CodigoPagina, TresPaginasDeIdaYVuelta) {
    const QString texto = QString::fromUtf8("PEÑA ÁVILA €");
    EXPECT_EQ(CodigoPagina::Codificar(texto, 1252), QByteArray("PE\xD1" "A \xC1VILA \x80"));
    EXPECT_EQ(CodigoPagina::Decodificar(QByteArray("PE\xD1" "A \xC1VILA \x80"), 1252), texto);
    // En las páginas de DOS no hay euro: "?".
    EXPECT_EQ(CodigoPagina::Codificar(texto, 850), QByteArray("PE\xA5" "A \xB5VILA ?"));
    EXPECT_EQ(CodigoPagina::Codificar(texto, 437), QByteArray("PE\xA5" "A ?VILA ?"));
    EXPECT_EQ(CodigoPagina::Decodificar(QByteArray("\xA4\xA5\x82"), 437), QString::fromUtf8("ñÑé"));
    // Un carácter fuera del plano básico es un solo "?"; una página desconocida se lee como 1252.
    EXPECT_EQ(CodigoPagina::Codificar(QString::fromUtf8("a😀b"), 1252), QByteArray("a?b"));
    EXPECT_FALSE(CodigoPagina::Soportada(866));
    EXPECT_EQ(CodigoPagina::Decodificar(QByteArray("\xD1"), 866), QString::fromUtf8("Ñ"));
    // Cada byte de cada página vuelve a ser el mismo byte.
    for (int pagina : {1252, 850, 437})
        for (int b = 0; b < 256; ++b) {
            const QByteArray uno(1, char(b));
            EXPECT_EQ(CodigoPagina::Codificar(CodigoPagina::Decodificar(uno, pagina), pagina), uno) << pagina << " " << b;
        }
}

TEST_F(TablaDbfPrueba, LeeEstructuraValoresYBorrados) {
    Escribir("MCTACLI.DBF", Cuentas());
    // Ubicar no distingue mayúsculas ni pide la extensión.
    const QString archivo = TablaDbf::Ubicar(dir.path(), "mctacli");
    ASSERT_EQ(archivo, Ruta("MCTACLI.DBF"));
    EXPECT_TRUE(TablaDbf::Ubicar(dir.path(), "otra").isEmpty());
    EXPECT_TRUE(TablaDbf::Ubicar(Ruta("no-esta"), "mctacli").isEmpty());

    const TablaDbf t = TablaDbf::Abrir(archivo);
    EXPECT_EQ(t.Registros(), 3);
    EXPECT_EQ(t.PaginaCodigos(), 850);
    EXPECT_EQ(t.Modificada(), QDate(2024, 3, 5));
    EXPECT_FALSE(t.EsVisualFox());
    ASSERT_EQ(t.Campos().size(), 7);
    EXPECT_EQ(t.Campos()[2].nombre, "SALDO");
    EXPECT_EQ(t.Campos()[2].tipo, 'N');
    EXPECT_EQ(t.Campos()[2].largo, 10);
    EXPECT_EQ(t.Campos()[2].decimales, 2);
    EXPECT_EQ(t.IndiceCampo("fecbaja"), 4);
    EXPECT_EQ(t.IndiceCampo("NOESTA"), -1);

    EXPECT_EQ(t.Valor(0, "codigo"), QVariant("000123"));
    EXPECT_EQ(t.Valor(0, "NOMBRE").toString(), QString::fromUtf8("PEÑA JUAN"));
    EXPECT_EQ(t.Valor(0, "SALDO"), QVariant("1500.50"));   // con decimales: el texto exacto
    EXPECT_EQ(t.Valor(0, "NRO"), QVariant(qlonglong(12)));
    EXPECT_EQ(t.Valor(0, "FECBAJA"), QVariant(QDate(2024, 3, 5)));
    EXPECT_EQ(t.Valor(0, "ACTIVO"), QVariant(true));
    EXPECT_EQ(t.Valor(0, "OBS"), QVariant(QByteArray("         7")));   // un memo: sus bytes
    EXPECT_TRUE(t.Borrado(1));
    EXPECT_FALSE(t.Borrado(0));
    // En blanco: Null los números, la fecha y el lógico sin valor; el texto vacío.
    EXPECT_EQ(t.Valor(2, "CODIGO"), QVariant("   125"));
    EXPECT_TRUE(t.Valor(2, "SALDO").isNull());
    EXPECT_TRUE(t.Valor(2, "FECBAJA").isNull());
    EXPECT_TRUE(t.Valor(2, "ACTIVO").isNull());

    // Las búsquedas no ven los borrados; el texto sin los blancos de la derecha, el número por su valor.
    EXPECT_EQ(t.Buscar("CODIGO", "000123"), 0);
    EXPECT_EQ(t.Buscar("CODIGO", "000124"), -1);
    EXPECT_EQ(t.Buscar("NRO", 12), 0);
    EXPECT_EQ(t.Buscar("SALDO", "1500.5"), 0);
    EXPECT_EQ(t.Buscar("CODIGO", "000123", 1), -1);
    EXPECT_EQ(t.Buscar([&](qint64 r) { return t.Valor(r, "CODIGO").toString().trimmed() == "125"; }), 2);

    EXPECT_EQ(Mensaje([&] { t.Valor(0, "NOESTA"); }), "La tabla MCTACLI.DBF no tiene el campo NOESTA");
    EXPECT_EQ(Mensaje([&] { t.Valor(3, "CODIGO"); }), "La tabla MCTACLI.DBF no tiene el registro 3");
}

TEST_F(TablaDbfPrueba, ArchivosQueNoSonTablas) {
    EXPECT_EQ(Mensaje([&] { TablaDbf::Abrir(Ruta("mctacli.dbf")); }),
              ("No se encuentra la tabla " + Ruta("mctacli.dbf")).toStdString());
    Escribir("corta.dbf", "\x03\x7c\x03");
    EXPECT_EQ(Mensaje([&] { TablaDbf::Abrir(Ruta("corta.dbf")); }),
              "El archivo corta.dbf no es una tabla dBASE o FoxPro válida (es demasiado corto)");
    // El largo del registro no cuadra con los campos.
    QByteArray mala = Cuentas();
    mala[10] = char(mala[10] + 1);
    Escribir("mala.dbf", mala);
    EXPECT_EQ(Mensaje([&] { TablaDbf::Abrir(Ruta("mala.dbf")); }),
              "El archivo mala.dbf no es una tabla dBASE o FoxPro válida (el largo del registro no es la suma de sus campos)");
    // Un archivo cortado se lee hasta su último registro entero.
    QByteArray cortado = Cuentas();
    cortado.chop(20);
    Escribir("cortado.dbf", cortado);
    EXPECT_EQ(TablaDbf::Abrir(Ruta("cortado.dbf")).Registros(), 2);
}

TEST_F(TablaDbfPrueba, UnNumeroEnAsteriscosOUnaFechaQueNoExisteNoSeLeenComoVacios) {
    // Otro programa dejó asteriscos en un número que no entró en su campo, y una fecha que no existe.
    const QByteArray registro = QByteArray(" 000125GOMEZ       ") + "**********" + "  12" + "20260231" + "T" + "          ";
    Escribir("MCTACLI.DBF", TablaCruda(0x83, 0x02, CamposCuentas, {RegistroPena, registro}));
    const TablaDbf t = TablaDbf::Abrir(Ruta("MCTACLI.DBF"));
    EXPECT_EQ(Mensaje([&] { t.Valor(1, "SALDO"); }),
              "La tabla MCTACLI.DBF está dañada: el campo SALDO del registro 2 tiene \"**********\": el número no entró "
              "en sus 10 lugares cuando se escribió");
    EXPECT_EQ(Mensaje([&] { t.Valor(1, "FECBAJA"); }),
              "La tabla MCTACLI.DBF está dañada: el campo FECBAJA del registro 2 tiene \"20260231\", que no es una fecha");
    // Lo demás del registro se sigue leyendo.
    EXPECT_EQ(t.Valor(1, "NRO"), QVariant(qlonglong(12)));
    EXPECT_EQ(t.Valor(0, "SALDO"), QVariant("1500.50"));
}

TEST_F(TablaDbfPrueba, ModificaAgregaYBorraEnElArchivoSinTocarLoDemas) {
    Escribir("mctacli.dbf", Cuentas());
    TablaDbf t = TablaDbf::Abrir(Ruta("mctacli.dbf"));
    t.Escribir(0, "SALDO", QStringLiteral("-20.005"));   // la mitad se aleja del cero
    t.Escribir(0, "NOMBRE", QString::fromUtf8("MUÑOZ ANA MARIA LUISA"));   // cortado a 12, en 850
    t.Borrar(2);
    const qint64 nuevo = t.Agregar();
    EXPECT_EQ(nuevo, 3);
    t.Escribir(nuevo, "CODIGO", "000126");
    t.Escribir(nuevo, "NRO", 7);
    t.Escribir(nuevo, "FECBAJA", 1);             // el día 1 desde el 30/12/1899: 31/12/1899
    t.Escribir(nuevo, "ACTIVO", "N");
    EXPECT_TRUE(t.HayCambios());
    t.Grabar();
    EXPECT_FALSE(t.HayCambios());

    // Registro 0 cambiado, 1 intacto, 2 solo su marca, 3 nuevo con el memo en blanco; el
    // encabezado con 4 registros, los descriptores tal cual.
    const QByteArray r0 = QByteArray(" 000123MU") + char(0xA5) + QByteArray("OZ ANA MA") + "    -20.01" + "  12" + "20240305" +
                          "T" + "         7";
    const QByteArray r2 = "*" + RegistroVacio.mid(1);
    const QByteArray r3 = QByteArray(" 000126") + "            " + "          " + "   7" + "18991231" + "F" + "          ";
    QByteArray esperado = TablaCruda(0x83, 0x02, CamposCuentas, {r0, RegistroBorrado, r2, r3});
    const QByteArray escrito = Leer("mctacli.dbf");
    ASSERT_EQ(escrito.size(), esperado.size());
    EXPECT_EQ(escrito.mid(4), esperado.mid(4));   // la fecha de la modificación es la de hoy
    const QDate hoy = QDate::currentDate();
    EXPECT_EQ(uchar(escrito[1]), hoy.year() - 1900);
    EXPECT_EQ(uchar(escrito[2]), hoy.month());
    EXPECT_EQ(uchar(escrito[3]), hoy.day());

    // Abierta de nuevo, se lee lo escrito; la recuperación de un borrado se graba.
    TablaDbf otra = TablaDbf::Abrir(Ruta("mctacli.dbf"));
    EXPECT_EQ(otra.Buscar("CODIGO", "000126"), 3);
    EXPECT_EQ(otra.Valor(3, "FECBAJA"), QVariant(QDate(1899, 12, 31)));
    EXPECT_EQ(otra.Buscar("CODIGO", "   125"), -1);
    otra.Recuperar(2);
    otra.Grabar();
    EXPECT_EQ(TablaDbf::Abrir(Ruta("mctacli.dbf")).Buscar("CODIGO", "   125"), 2);
}

TEST_F(TablaDbfPrueba, ValoresQueCadaCampoAceptaYLosQueRechaza) {
    Escribir("mctacli.dbf", Cuentas());
    TablaDbf t = TablaDbf::Abrir(Ruta("mctacli.dbf"));
    struct Caso {
        const char* campo;
        QVariant valor;
        QVariant leido;   // inválido = rechazado
        const char* error = "";
    };
    const Caso casos[] = {
        {"CODIGO", QVariant(123), QVariant("123")},
        {"CODIGO", QVariant(QDate(2024, 3, 5)), QVariant("05/03/")},          // dd/MM/yyyy cortado a 6
        {"NOMBRE", QVariant(), QVariant("")},
        {"SALDO", QVariant(qlonglong(1500)), QVariant("1500.00")},
        {"SALDO", QVariant(2.5), QVariant("2.50")},
        {"SALDO", QVariant(" 0.125 "), QVariant("0.13")},
        {"SALDO", QVariant("-0.001"), QVariant("0.00")},                       // sin "-0"
        {"SALDO", QVariant(""), QVariant()},
        {"SALDO", QVariant("12345678.9"), QVariant(),
         "El campo SALDO de la tabla mctacli.dbf no acepta el valor \"12345678.9\" (no entra en 10 lugares)"},
        {"SALDO", QVariant("1,500.00"), QVariant(),
         "El campo SALDO de la tabla mctacli.dbf no acepta el valor \"1,500.00\" (no es un número)"},
        {"NRO", QVariant("9999"), QVariant(qlonglong(9999))},
        {"NRO", QVariant(-999), QVariant(qlonglong(-999))},
        {"NRO", QVariant(0.5), QVariant(qlonglong(1))},
        {"FECBAJA", QVariant(0), QVariant(QDate(1899, 12, 30))},
        {"FECBAJA", QVariant("05/03/24"), QVariant(QDate(2024, 3, 5))},
        {"FECBAJA", QVariant("31/12/30"), QVariant(QDate(1930, 12, 31))},
        {"FECBAJA", QVariant("1/2/1995"), QVariant(QDate(1995, 2, 1))},
        {"FECBAJA", QVariant(QDateTime(QDate(2024, 1, 2), QTime(13, 0))), QVariant(QDate(2024, 1, 2))},
        {"FECBAJA", QVariant(""), QVariant()},
        {"FECBAJA", QVariant("31/02/24"), QVariant(),
         "El campo FECBAJA de la tabla mctacli.dbf no acepta el valor \"31/02/24\" (no es una fecha)"},
        // Días que no son una fecha no se cortan a otro entero (antes el campo quedaba en blanco).
        {"FECBAJA", QVariant(1e30), QVariant(), "El campo FECBAJA de la tabla mctacli.dbf no acepta el valor \"1e+30\" (fecha fuera de rango)"},
        {"ACTIVO", QVariant(true), QVariant(true)},
        {"ACTIVO", QVariant("Falso"), QVariant(false)},
        {"ACTIVO", QVariant(-1), QVariant(true)},
        {"ACTIVO", QVariant(""), QVariant()},
        {"ACTIVO", QVariant("quizás"), QVariant(),
         "El campo ACTIVO de la tabla mctacli.dbf no acepta el valor \"quizás\" (no es un valor lógico)"},
        {"OBS", QVariant("x"), QVariant(), "El campo OBS de la tabla mctacli.dbf es de un tipo que no se escribe (M)"},
        {"NOESTA", QVariant("x"), QVariant(), "La tabla mctacli.dbf no tiene el campo NOESTA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.valor.toString().toStdString());
        if (c.leido.isValid() || !*c.error) {
            t.Escribir(0, c.campo, c.valor);
            EXPECT_EQ(t.Valor(0, c.campo), c.leido);
        } else {
            // Un valor rechazado no cambia el campo.
            const bool existe = t.IndiceCampo(c.campo) >= 0;
            const QVariant antes = existe ? t.Valor(0, c.campo) : QVariant();
            EXPECT_EQ(Mensaje([&] { t.Escribir(0, c.campo, c.valor); }), c.error);
            if (existe) {
                EXPECT_EQ(t.Valor(0, c.campo), antes);
            }
        }
    }
}

TEST_F(TablaDbfPrueba, VisualFoxConNullYAreaDeEnlace) {
    // Visual FoxPro: NOMBRE C(8) admite Null (bit 0), FECHA D admite Null (bit 1), IMPORTE Y
    // binario, _NullFlags de sistema; 263 bytes de enlace a la base de datos.
    const std::vector<CampoCrudo> campos = {{"NOMBRE", 'C', 8, 0, 0x02}, {"FECHA", 'D', 8, 0, 0x02},
                                            {"IMPORTE", 'Y', 8}, {"_NullFlags", '0', 1, 0, 0x05}};
    const QByteArray importe("\x10\x27\0\0\0\0\0\0", 8);   // 1.0000 en diezmilésimos
    const QByteArray fila = QByteArray(" ") + "ANA     " + "        " + importe + char(0x02);
    Escribir("vfp.dbf", TablaCruda(0x30, 0x03, campos, {fila}, 263));
    TablaDbf t = TablaDbf::Abrir(Ruta("vfp.dbf"));
    EXPECT_TRUE(t.EsVisualFox());
    ASSERT_EQ(t.Campos().size(), 3);   // sin _NullFlags
    EXPECT_EQ(t.Valor(0, "NOMBRE"), QVariant("ANA"));
    EXPECT_TRUE(t.Valor(0, "FECHA").isNull());
    EXPECT_TRUE(t.Campos()[1].anulable);
    EXPECT_EQ(t.Valor(0, "IMPORTE"), QVariant(importe));

    t.Escribir(0, "NOMBRE", QVariant());
    t.Escribir(0, "FECHA", QDate(2024, 3, 5));
    const qint64 n = t.Agregar();
    EXPECT_TRUE(t.Valor(n, "NOMBRE").isNull());   // nace Null
    t.Grabar();
    const QByteArray escrito = Leer("vfp.dbf");
    const QByteArray r0 = QByteArray(" ") + "        " + "20240305" + importe + char(0x01);
    const QByteArray r1 = QByteArray(" ") + "        " + "        " + QByteArray(8, '\0') + char(0x03);
    EXPECT_EQ(escrito.mid(4), TablaCruda(0x30, 0x03, campos, {r0, r1}, 263).mid(4));
}

TEST_F(TablaDbfPrueba, NoGrabaSiOtroProgramaAgregoRegistros) {
    Escribir("mctacli.dbf", Cuentas());
    TablaDbf t = TablaDbf::Abrir(Ruta("mctacli.dbf"));
    t.Escribir(0, "NRO", 1);
    t.Agregar();
    // Otro programa agrega un registro mientras tanto.
    TablaDbf otro = TablaDbf::Abrir(Ruta("mctacli.dbf"));
    otro.Escribir(otro.Agregar(), "CODIGO", "999999");
    otro.Grabar();
    const QByteArray antes = Leer("mctacli.dbf");
    EXPECT_EQ(Mensaje([&] { t.Grabar(); }),
              "Otro programa agregó registros a la tabla mctacli.dbf mientras se la usaba; no se grabó nada");
    EXPECT_EQ(Leer("mctacli.dbf"), antes);
}

TEST_F(TablaDbfPrueba, CreaUnaTablaVacia) {
    TablaDbf t = TablaDbf::Crear(Ruta("nueva.dbf"), {{"CODIGO", 'C', 6}, {"SALDO", 'N', 12, 2}, {"FECHA", 'D', 0}, {"BAJA", 'L', 0}}, 850);
    EXPECT_EQ(t.Registros(), 0);
    EXPECT_EQ(t.PaginaCodigos(), 850);
    const std::vector<CampoCrudo> campos = {{"CODIGO", 'C', 6}, {"SALDO", 'N', 12, 2}, {"FECHA", 'D', 8}, {"BAJA", 'L', 1}};
    // Los descriptores de dBASE III no llevan desplazamiento: se comparan sin esos bytes.
    QByteArray esperado = TablaCruda(0x03, 0x02, campos, {});
    QByteArray escrito = Leer("nueva.dbf");
    for (int i = 0; i < 4; ++i) esperado.replace(32 + 32 * i + 12, 4, QByteArray(4, '\0'));
    EXPECT_EQ(escrito.mid(4), esperado.mid(4));
    EXPECT_EQ(Mensaje([&] { TablaDbf::Crear(Ruta("mala.dbf"), {{"NOMBRE_MUY_LARGO", 'C', 6}}); }),
              "Nombre de campo no válido para una tabla .dbf: NOMBRE_MUY_LARGO");
    EXPECT_EQ(Mensaje([&] { TablaDbf::Crear(Ruta("mala.dbf"), {{"OBS", 'M', 10}}); }), "Campo no válido para una tabla .dbf: OBS");
}

TEST_F(TablaDbfPrueba, UnaFechaOUnLogicoSeEscribenDentroDelLargoDeSuCampo) {
    // Una tabla de otro programa que declara la fecha de 20 bytes, otra de 4 y el lógico de 3: lo
    // escrito ocupa el largo declarado (la fecha de 8 bytes y el lógico de 1, con blancos hasta el
    // largo), nunca los bytes de la memoria que siguen al valor; una fecha que no entra se rechaza.
    const std::vector<CampoCrudo> campos = {{"FECHA", 'D', 20}, {"MARCA", 'C', 4}, {"CORTA", 'D', 4}, {"PAGADO", 'L', 3}};
    Escribir("m844caj.dbf", TablaCruda(0x03, 0x03, campos, {QByteArray(" ") + QByteArray(20, ' ') + "ZZZZ" + "    " + "   "}));
    TablaDbf t = TablaDbf::Abrir(Ruta("m844caj.dbf"));
    const qint64 r = t.Agregar();
    t.Escribir(r, "MARCA", QStringLiteral("ZZZZ"));
    t.Escribir(r, "FECHA", QDate(2026, 12, 14));
    t.Escribir(r, "PAGADO", true);
    EXPECT_EQ(Mensaje([&] { t.Escribir(r, "CORTA", QDate(2026, 12, 14)); }),
              "El campo CORTA de la tabla m844caj.dbf no acepta el valor \"2026-12-14\" (no entra en 4 lugares)");
    t.Escribir(0, "FECHA", QVariant());
    t.Grabar();
    const QByteArray archivo = Leer("m844caj.dbf");
    const qsizetype datos = 32 + 32 * qsizetype(campos.size()) + 1, largo = 1 + 20 + 4 + 4 + 3;
    EXPECT_EQ(archivo.mid(datos, largo), QByteArray(" ") + QByteArray(20, ' ') + "ZZZZ" + "    " + "   ");
    EXPECT_EQ(archivo.mid(datos + largo, largo), QByteArray(" ") + "20261214" + QByteArray(12, ' ') + "ZZZZ" + "    " + "T  ");
    const TablaDbf otra = TablaDbf::Abrir(Ruta("m844caj.dbf"));
    EXPECT_EQ(otra.Valor(1, "FECHA"), QVariant(QDate(2026, 12, 14)));
    EXPECT_EQ(otra.Valor(1, "PAGADO"), QVariant(true));
    EXPECT_EQ(otra.Valor(1, "CORTA"), QVariant());
}
