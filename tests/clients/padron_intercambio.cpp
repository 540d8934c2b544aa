// Archivos de texto del padrón, en los dos motores: el de intercambio con las oficinas (padrón de
// afiliados) escrito byte por byte contra el esperado escrito a mano, leído en otra base (de ida y
// vuelta) y rechazado cuando no es un padrón; y el archivo de una zona.
//
// Los esperados (tests/clients/esperados/oficina_norte*.txt) están en UTF-8 con tabuladores y
// saltos de línea LF para poder leerlos; el archivo del programa es el mismo texto en la página de
// códigos 1252 con CR LF.
#include "PadronPrueba.h"
#include "EntornoPrueba.h"
#include "clients/clsClientes.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/Opciones.h"
#include "platform/CodigoPagina.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QByteArray LeerArchivoIntercambio(const QString& archivo) {
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no está)");
}

void EscribirArchivoIntercambio(const QString& archivo, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(archivo).absolutePath());
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Un esperado escrito a mano, como lo escribe el programa (1252, CR LF).
QByteArray EsperadoIntercambio(const char* nombre) {
    QFile f(QStringLiteral(ERP_FUENTES "/tests/clients/esperados/") + QString::fromLatin1(nombre));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
    QString texto = QString::fromUtf8(f.readAll());
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return CodigoPagina::Codificar(texto, 1252);
}

QDateTime DiaIntercambio(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

// Dos oficinas: NORTE (sección 11) y SUR (sección 12); la categoría 100 es de empleados.
void FijarOficinasIntercambio() {
    crearFila(QStringLiteral("Oficinas"), QStringLiteral("OficinaId"), {{"OficinaId", 1}, {"Nombre", "NORTE"}});
    crearFila(QStringLiteral("Oficinas"), QStringLiteral("OficinaId"), {{"OficinaId", 2}, {"Nombre", "SUR"}});
    crearFila(QStringLiteral("Secciones"), QStringLiteral("SeccionId"), {{"SeccionId", 11}, {"Nombre", "CENTRO"}, {"OficinaId", 1}});
    crearFila(QStringLiteral("Secciones"), QStringLiteral("SeccionId"), {{"SeccionId", 12}, {"Nombre", "CAMPO"}, {"OficinaId", 2}});
}

qint64 CuentaIntercambio(qint64 id, qint64 cliente, const QDateTime& fecha, qint64 asiento, const Importe& importe, int dh,
                         const QMap<QString, QVariant>& mas = {}) {
    QMap<QString, QVariant> m{{"CtaCteId", id}, {"ClienteId", cliente}, {"Fecha", fecha}, {"NroAsiento", asiento},
                              {"TipoComprobanteId", 2}, {"Importe", QVariant::fromValue(importe)}, {"DH", dh}};
    for (auto it = mas.constBegin(); it != mas.constEnd(); ++it) m.insert(it.key(), it.value());
    return crearFila(QStringLiteral("CtaCte"), QStringLiteral("CtaCteId"), m);
}

class IntercambioPadron : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        Opciones::Activar(QStringLiteral("PadronAfiliados"));
        FijarOficinasIntercambio();
        crearCategoria(CategoriaPrueba("SOCIOS").columna("CategoriaId", 5));
        crearCategoria(CategoriaPrueba("EMPLEADOS").columna("CategoriaId", 100));
        // De la oficina NORTE: una parte habilitada, una de baja con saldo (va, sin baja) y una de
        // baja sin saldo (no va). De SUR: una de categoría 100 (va, sin integrantes ni cuenta) y
        // una común (no va).
        crearCliente(ClientePrueba(QString::fromUtf8("PEÑA JUAN")).nro(10).columna("ClienteId", 101).categoria(5).seccion(11)
                         .columna("Calle", "SAN MARTIN").columna("Nro", 450).columna("Localidad", QString::fromUtf8("RÍO CUARTO"))
                         .columna("FAlta", DiaIntercambio(2020, 3, 2))
                         .columna("FUltimaModif", QDateTime(QDate(2024, 3, 5), QTime(10, 30, 15)))
                         .columna("AlquilerPorMes", QVariant::fromValue(Importe::DesdeTexto("1500.50")))
                         .calculaInt(true).columna("Alquiler", 0).columna("Observaciones", "PAGA\tEN CAJA\r\nSIEMPRE")
                         .columna("PjeExclusion", QVariant::fromValue(Importe::DesdeTexto("2.5"))).columna("ONCCANroOperador", 777));
        crearCliente(ClientePrueba("GOMEZ ANA").nro(11).columna("ClienteId", 102).categoria(5).seccion(11)
                         .baja(DiaIntercambio(2023, 9, 30)));
        crearCliente(ClientePrueba("DIAZ LUIS").nro(12).columna("ClienteId", 103).categoria(5).seccion(11).baja());
        crearCliente(ClientePrueba("RUIZ EMPLEADO").nro(13).columna("ClienteId", 104).categoria(100).seccion(12));
        crearCliente(ClientePrueba("SOSA PEDRO").nro(14).columna("ClienteId", 105).categoria(5).seccion(12));
        // Integrantes: dos de la parte habilitada; los de SUR y los de la parte de baja no van.
        crearSocio(SocioPrueba(101, QString::fromUtf8("PEÑA MARIA")).columna("ClienteSocioId", 201).columna("CUIT", "27-11111111-1")
                       .columna("Cargo", "Verdadero").columna("obsafi", "Falso").ingreso(QDate(2021, 1, 1))
                       .columna("CO1AFI", QVariant::fromValue(Importe::DesdeTexto("12.30"))).columna("NOAPROSS", -1));
        crearSocio(SocioPrueba(101, QString::fromUtf8("PEÑA PEDRO")).columna("ClienteSocioId", 202).columna("BajAfi", 1));
        crearSocio(SocioPrueba(104, "RUIZ HIJO").columna("ClienteSocioId", 203));
        crearSocio(SocioPrueba(102, "GOMEZ HIJA").columna("ClienteSocioId", 204));
        // Cuenta corriente: van los abiertos de marzo de 2024 de NORTE de las secciones 10 a 30, 60 y 65.
        CuentaIntercambio(89001, 101, DiaIntercambio(2024, 3, 10), 10000123, Importe::DesdeTexto("250.75"), 1,
                          {{"Fvto", DiaIntercambio(2024, 3, 31)}, {"Letra", "A"}, {"Prefijo", 1}, {"Nro", 45}, {"Detalle", "CUOTA\tMARZO"},
                           {"Cancelado", 0}});
        CuentaIntercambio(89002, 101, DiaIntercambio(2024, 3, 31), 65000001, 100, 0);
        CuentaIntercambio(89003, 101, DiaIntercambio(2024, 3, 12), 40000001, 10, 1);                       // sección 40
        CuentaIntercambio(89004, 101, DiaIntercambio(2024, 3, 12), 10000124, 10, 1, {{"Cancelado", 1}});  // cancelado
        CuentaIntercambio(89005, 101, DiaIntercambio(2024, 4, 1), 10000125, 10, 1);                        // abril
        CuentaIntercambio(88999, 101, DiaIntercambio(2024, 3, 12), 10000126, 10, 1);                       // número bajo
        CuentaIntercambio(89006, 104, DiaIntercambio(2024, 3, 12), 10000127, 10, 1);                       // de SUR
        // Saldo de la parte de baja que va (100 - 30) y de la que no (50 - 50), fuera del período.
        CuentaIntercambio(500, 102, DiaIntercambio(2023, 1, 10), 10000001, 100, 1);
        CuentaIntercambio(501, 102, DiaIntercambio(2023, 2, 10), 10000002, 30, 0);
        CuentaIntercambio(502, 103, DiaIntercambio(2023, 1, 10), 10000003, 50, 1);
        CuentaIntercambio(503, 103, DiaIntercambio(2023, 2, 10), 10000004, 50, 0);
    }

    /// Escribe el archivo de la oficina NORTE y devuelve su ruta.
    QString Exportar(bool cuentas, const QDate& desde = QDate(2024, 3, 1), const QDate& hasta = QDate(2024, 3, 31)) {
        clsClientes c;
        avances.clear();
        c.Avance = [this](int n) { avances << n; };
        c.ExportarDatosLiquidacion(1, desde, hasta, QStringLiteral(" NORTE "), cuentas);
        return clsClientes::ArchivoOficina(QStringLiteral("NORTE"));
    }
    static QStringList Nombres(const QString& tabla, const QString& clave) {
        QStringList l;
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT %2, Nombre FROM %1 ORDER BY %2").arg(tabla, clave));
        for (; !r.Eof(); r.MoveNext()) l << r.Valor(0).toString() + QLatin1Char(' ') + r.Valor(1).toString();
        return l;
    }

    QList<int> avances;
};

TEST_P(IntercambioPadron, ElArchivoDeUnaOficinaByteAByte) {
    const QString archivo = Exportar(true);
    EXPECT_EQ(QFileInfo(archivo).fileName(), "Oficina_NORTE.txt");
    EXPECT_EQ(QFileInfo(archivo).absolutePath(), QFileInfo(basGeneral::AppPath() + "/x").absolutePath());
    EXPECT_EQ(LeerArchivoIntercambio(archivo), EsperadoIntercambio("oficina_norte.txt"));
    EXPECT_EQ(avances, (QList<int>{30, 60, 90, 100}));

    // Sin los movimientos, o sin ninguno en el período: la fila de relleno.
    const QByteArray sinCuentas = EsperadoIntercambio("oficina_norte_sin_cuentas.txt");
    EXPECT_EQ(LeerArchivoIntercambio(Exportar(false)), sinCuentas);
    EXPECT_EQ(avances, (QList<int>{30, 60, 100}));
    EXPECT_EQ(LeerArchivoIntercambio(Exportar(true, QDate(2024, 2, 1), QDate(2024, 2, 29))), sinCuentas);

    // El nombre de la oficina sin los caracteres que un archivo no admite.
    EXPECT_EQ(QFileInfo(clsClientes::ArchivoOficina(QStringLiteral("NOR/TE: 1?"))).fileName(), "Oficina_NOR_TE_ 1_.txt");
}

TEST_P(IntercambioPadron, DeIdaYVueltaAOtraBase) {
    const QString conCuentas = Exportar(true);
    const QString copiaConCuentas = carpeta() + "/con_cuentas.txt";
    ASSERT_TRUE(QFile::copy(conCuentas, copiaConCuentas));
    const QString sinCuentas = Exportar(false);
    const QString cadenaA = bases().Cadena();

    // La otra base: su padrón de antes, un integrante y un renglón de cuenta que ya tiene el
    // asiento 10000123 de la parte 101 (con otro importe).
    {
        JuegoDeBases b(GetParam().motor, carpeta() + "/b");
        FijarOficinasIntercambio();
        crearCliente(ClientePrueba("VIEJO").nro(1).columna("ClienteId", 1));
        crearSocio(SocioPrueba(1, "VIEJO HIJO").columna("ClienteSocioId", 9));
        const qint64 propio = CuentaIntercambio(7, 101, DiaIntercambio(2024, 3, 10), 10000123, 999, 1);

        clsClientes c;
        QList<int> pasos;
        c.Avance = [&pasos](int n) { pasos << n; };
        EXPECT_TRUE(c.ImportarPadronClientes(copiaConCuentas));
        EXPECT_EQ(pasos, (QList<int>{30, 60, 90, 100}));
        // El padrón y los integrantes son los del archivo, con sus claves.
        EXPECT_EQ(Nombres("Clientes", "ClienteId"),
                  (QStringList{QString::fromUtf8("101 PEÑA JUAN"), "102 GOMEZ ANA", "104 RUIZ EMPLEADO"}));
        EXPECT_EQ(Nombres("ClientesSocios", "ClienteSocioId"),
                  (QStringList{QString::fromUtf8("201 PEÑA MARIA"), QString::fromUtf8("202 PEÑA PEDRO")}));
        EXPECT_EQ(columnaCliente(101, "FUltimaModif").toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(10, 30, 15)));
        EXPECT_EQ(columnaCliente(101, "FAlta").toDateTime(), DiaIntercambio(2020, 3, 2));
        EXPECT_EQ(Importe::Desde(columnaCliente(101, "AlquilerPorMes")), Importe::DesdeTexto("1500.50"));
        EXPECT_EQ(Importe::Desde(columnaCliente(101, "PjeExclusion")), Importe::DesdeTexto("2.5"));
        EXPECT_TRUE(columnaCliente(101, "calculaint").toBool());
        EXPECT_FALSE(columnaCliente(101, "Alquiler").toBool());
        EXPECT_EQ(columnaCliente(101, "Observaciones").toString(), "PAGA EN CAJA  SIEMPRE");
        EXPECT_EQ(columnaCliente(101, "Localidad").toString(), QString::fromUtf8("RÍO CUARTO"));
        EXPECT_EQ(columnaCliente(101, "ONCCANroOperador").toLongLong(), 777);
        EXPECT_TRUE(columnaCliente(101, "VendF").isNull());   // una fecha Null llega Null
        EXPECT_EQ(columnaCliente(101, "VendedorId").toLongLong(), 0);   // un número Null llega 0
        EXPECT_EQ(columnaCliente(101, "Tel1").toString(), "");          // un texto Null llega vacío
        // La parte de baja con saldo llega habilitada, con su fecha de baja; sus códigos en 0
        // toman los valores por omisión.
        EXPECT_FALSE(columnaCliente(102, "Baja").toBool());
        EXPECT_EQ(columnaCliente(102, "FBaja").toDateTime(), DiaIntercambio(2023, 9, 30));
        for (const auto& [columna, valor] : {std::pair{"AFIPDocumentoId", 80}, {"AFIPProvinciaId", 3}, {"AFIPResponsableId", 5},
                                             {"AFIPPaisId", 179}, {"AFIPActividadId", 1}, {"ONCCADomicilioId", 1}})
            EXPECT_EQ(columnaCliente(102, columna).toLongLong(), valor) << columna;
        // Integrantes: los lógicos y el -1 llegaron como 1 y 0.
        EXPECT_EQ(ValorConsulta("SELECT Cargo FROM ClientesSocios WHERE ClienteSocioId = 201").toString(), "1");
        EXPECT_EQ(ValorConsulta("SELECT NOAPROSS FROM ClientesSocios WHERE ClienteSocioId = 201").toLongLong(), 1);
        EXPECT_EQ(ValorConsulta("SELECT BajAfi FROM ClientesSocios WHERE ClienteSocioId = 202").toLongLong(), 1);
        EXPECT_EQ(ValorConsulta("SELECT finafi FROM ClientesSocios WHERE ClienteSocioId = 201").toDateTime(), DiaIntercambio(2021, 1, 1));

        // De la cuenta corriente solo el renglón nuevo por asiento y parte (con la clave de la base).
        EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte").toLongLong(), 2);
        EXPECT_EQ(Importe::Desde(ValorConsulta("SELECT Importe FROM CtaCte WHERE CtaCteId = ?", {propio})), Importe(999));
        EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte WHERE CtaCteId = 89002").toLongLong(), 0);
        EXPECT_EQ(ValorConsulta("SELECT Fecha FROM CtaCte WHERE NroAsiento = 65000001 AND ClienteId = 101").toDateTime(),
                  DiaIntercambio(2024, 3, 31));
        // Las partes borradas y vueltas a grabar tienen los totales de sus filas, también las que ya estaban.
        EXPECT_EQ(columnaCliente(101, "CtaCteFilas").toInt(), 2);
        EXPECT_EQ(TotalesCtaCteDistintos(), QStringList());

        // La fila de relleno entra una vez; la segunda importación no agrega nada.
        EXPECT_TRUE(c.ImportarPadronClientes(sinCuentas));
        EXPECT_TRUE(c.ImportarPadronClientes(sinCuentas));
        EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte").toLongLong(), 3);
        EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte WHERE ClienteId = 0 AND NroAsiento = 0 AND DH = 1").toLongLong(), 1);
        EXPECT_EQ(ValorConsulta("SELECT Fecha FROM CtaCte WHERE ClienteId = 0").toDateTime(), DiaIntercambio(1900, 1, 1));

        // Una parte nueva grabada después recibe una clave mayor que las importadas.
        EXPECT_GT(crearCliente(ClientePrueba("NUEVO").nro(50)), 104);
        EXPECT_GT(crearSocio(SocioPrueba(101, "NUEVO HIJO")), 202);
    }
    UsarCadena(cadenaA);
}

TEST_P(IntercambioPadron, UnArchivoQueNoEsUnPadronNoBorraNada) {
    const QStringList bueno = QString::fromUtf8(EsperadoIntercambio("oficina_norte.txt").replace("\r\n", "\n")).split('\n', Qt::SkipEmptyParts);
    auto reemplazar = [&bueno](int i, const QString& renglon) {
        QStringList l = bueno;
        l[i] = renglon;
        return l;
    };
    auto sinUltimoCampo = [&bueno](int i) { return bueno[i].section('\t', 0, -2); };
    struct Caso {
        const char* nombre;
        QStringList renglones;
        QString mensaje;
    };
    const Caso casos[] = {
        {"primera línea", reemplazar(0, "CLIENTE"), "El archivo no corresponde a un padrón (línea 1)"},
        {"parte con un campo menos", reemplazar(2, sinUltimoCampo(2)), "El archivo no corresponde a un padrón (línea 3)"},
        {"integrante con un campo menos", reemplazar(5, sinUltimoCampo(5)), "El archivo no corresponde a un padrón (línea 6)"},
        {"renglón de cuenta con un campo de más", reemplazar(9, bueno[9] + "\t0"), "El archivo no corresponde a un padrón (línea 10)"},
        {"sin la sección de integrantes", bueno.mid(0, 4), "El archivo no corresponde a un padrón (línea 5)"},
        {"secciones fuera de orden", QStringList{"CLIENTES", bueno[1], "CTACTE", bueno[8], "CLIENTESSOCIOS", bueno[5]},
         "El archivo no corresponde a un padrón (línea 3)"},
        {"sin partes", QStringList{"CLIENTES", "CLIENTESSOCIOS", "CTACTE"}, "El archivo no corresponde a un padrón (línea 2)"},
        {"vacío", QStringList{}, "El archivo no corresponde a un padrón (línea 1)"},
        {"fecha que no es fecha", reemplazar(1, QString(bueno[1]).replace("02/03/2020", "31/02/2020")),
         "El valor \"31/02/2020\" de la columna FAlta no es una fecha (línea 2)"},
        {"número que no es número", reemplazar(1, QString(bueno[1]).replace("1500.5", "1,500.5")),
         "El valor \"1,500.5\" de la columna AlquilerPorMes no es un número (línea 2)"},
        {"entero que no es entero", reemplazar(6, QString(bueno[6]).replace("202\t101", "202\tX1")),
         "El valor \"X1\" de la columna ClienteId no es un número entero (línea 7)"},
        // Lo que se lee pero no puede ser: años mal escritos, una cuenta negativa, una clave que no entra.
        {"año 1000", reemplazar(1, QString(bueno[1]).replace("02/03/2020", "02/03/1000")),
         "El valor \"02/03/1000\" de la columna FAlta no es una fecha del 01/01/1900 al 31/12/2099 (línea 2)"},
        {"año 9999", reemplazar(5, QString(bueno[5]).replace("01/01/2021", "01/01/9999")),
         "El valor \"01/01/9999\" de la columna finafi no es una fecha del 01/01/1900 al 31/12/2099 (línea 6)"},
        {"cuenta negativa", reemplazar(1, QString(bueno[1]).replace(QRegularExpression("^101\t10\t"), "101\t-10\t")),
         "El valor \"-10\" de la columna NroCtaCte no es un número de cuenta (es negativo) (línea 2)"},
        {"clave que no entra en su columna", reemplazar(6, QString(bueno[6]).replace("202\t101", "202\t99999999999")),
         "El valor \"99999999999\" de la columna ClienteId no es un número entero de -2147483648 a 2147483647 (línea 7)"},
    };
    const QStringList antes = Nombres("Clientes", "ClienteId");
    const QVariant cuentas = ValorConsulta("SELECT COUNT(*) FROM CtaCte");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString archivo = carpeta() + "/malo.txt";
        QFile::remove(archivo);
        QString texto = c.renglones.join("\r\n");
        if (!c.renglones.isEmpty()) texto += "\r\n";
        EscribirArchivoIntercambio(archivo, CodigoPagina::Codificar(texto, 1252));
        clsClientes cl;
        QString descripcion;
        EXPECT_EQ(NumeroDeError([&] { cl.ImportarPadronClientes(archivo); }, nullptr, &descripcion), 1);
        EXPECT_EQ(descripcion, c.mensaje);
        EXPECT_EQ(Nombres("Clientes", "ClienteId"), antes);
        EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM ClientesSocios").toLongLong(), 4);
        EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM CtaCte"), cuentas);
    }
    clsClientes cl;
    QString descripcion;
    EXPECT_EQ(NumeroDeError([&] { cl.ImportarPadronClientes(carpeta() + "/no-esta.txt"); }, nullptr, &descripcion), 1);
    EXPECT_EQ(descripcion, "No se pudo abrir el archivo " + QDir::toNativeSeparators(carpeta() + "/no-esta.txt"));

    // Uno más grande de lo que el programa toma de una importación (se leía entero en memoria) se
    // rechaza con su tamaño antes de leer nada.
    const QString grande = carpeta() + "/padron grande.txt";
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CLIENTES\r\n");
        ASSERT_TRUE(f.resize(300LL * 1024 * 1024));   // disperso: no ocupa el disco
    }
    EXPECT_EQ(NumeroDeError([&] { cl.ImportarPadronClientes(grande); }, nullptr, &descripcion), 1);
    EXPECT_EQ(descripcion, "El archivo padron grande.txt ocupa 300 MB, y el programa lee archivos de hasta 128 MB");
    EXPECT_EQ(Nombres("Clientes", "ClienteId"), antes);
    QFile::remove(grande);
}

// ---------------------------------------------------------------- el archivo de una zona

class ZonaPadron : public PruebaConSistema {
protected:
    void SetUp() override {
        PruebaConSistema::SetUp();
        // Las cuentas, en orden de clave: las de la zona de 19000, sus bordes, las fijas, las propias
        // de las otras zonas y otras que no van a ningún archivo de estas zonas.
        const qint64 cuentas[] = {18999, 19000, 20400, 21100, 23200, 25500, 26000, 27000, 27999, 28000, 28001, 6399,  6400,
                                  16618, 50158, 50159, 50160, 50119, 50161, 99498, 99499, 99512, 99600, 99601, 99999};
        qint64 id = 1;
        for (qint64 n : cuentas)
            crearCliente(ClientePrueba(QStringLiteral("CUENTA %1").arg(n)).nro(n).columna("ClienteId", id++));
    }
    static QList<qint64> Cuentas(const QByteArray& archivo) {
        QList<qint64> l;
        for (const QByteArray& r : archivo.split('\n'))
            if (!r.isEmpty()) l << r.split('\t').value(1).toLongLong();
        return l;
    }
};

TEST_P(ZonaPadron, LaZonaDe19000ByteAByte) {
    clsClientes c;
    c.ExportarPadronZonas(19000, 20000);   // el tope guardado no cuenta: llega a 28000
    const QString archivo = clsClientes::ArchivoZona();
    EXPECT_EQ(QFileInfo(archivo).fileName(), "Clientes.txt");
    // Cada renglón: las 120 columnas de la parte; ClienteId, NroCtaCte y Nombre escritos, Baja y
    // borrado en "Falso", los demás números en 0 y los textos vacíos (escrito a mano).
    auto renglon = [](int id, qint64 nro) {
        QStringList c;
        for (int i = 0; i < 120; ++i) c << "0";
        const int textos[] = {6, 9, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 35, 36, 37, 39, 41, 43, 47, 54, 58, 60,
                              63, 66, 76, 78, 81, 83, 84, 85, 86, 87, 88, 89, 90, 91, 102, 103, 104, 105, 106, 107, 112, 114, 115};
        for (int i : textos) c[i] = QString();
        c[0] = QString::number(id);
        c[1] = QString::number(nro);
        c[2] = QStringLiteral("CUENTA %1").arg(nro);
        c[94] = "Falso";    // Baja
        c[108] = "Falso";   // borrado
        return c.join('\t').toLatin1() + "\r\n";
    };
    QByteArray esperado;
    const std::pair<int, qint64> van[] = {{2, 19000}, {3, 20400}, {4, 21100}, {5, 23200}, {6, 25500}, {7, 26000}, {8, 27000},
                                          {9, 27999}, {10, 28000}, {15, 50158}, {16, 50159}, {17, 50160}, {18, 50119},
                                          {21, 99499}, {22, 99512}, {23, 99600}};
    for (const auto& [id, nro] : van) esperado += renglon(id, nro);
    EXPECT_EQ(LeerArchivoIntercambio(archivo), esperado);
}

TEST_P(ZonaPadron, CadaZonaConSusCuentasPropias) {
    struct Caso {
        qint64 desde, hasta;
        QList<qint64> cuentas;   // en orden de clave
    };
    const Caso casos[] = {
        {20400, 20400, {20400, 25500, 26000, 50158, 50159, 50160, 50119}},
        {21100, 21100, {21100, 6399, 6400, 16618, 50158, 50159, 50160, 50119}},
        {23200, 23200, {23200, 50158, 50159, 50160, 50119}},
        {27000, 27999, {27000, 27999, 50158, 50159, 50160, 50119, 99512, 99999}},
        {99498, 99499, {50158, 50159, 50160, 50119, 99498, 99499}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde);
        clsClientes cl;
        cl.ExportarPadronZonas(c.desde, c.hasta);
        EXPECT_EQ(Cuentas(LeerArchivoIntercambio(clsClientes::ArchivoZona())), c.cuentas);
    }
}

TEST_P(ZonaPadron, SinElPadronDeAfiliadosElArchivoDeUnaZonaReemplazaElPadron) {
    clsClientes c;
    c.ExportarPadronZonas(23200, 23200);
    const QString archivo = carpeta() + "/zona.txt";
    ASSERT_TRUE(QFile::copy(clsClientes::ArchivoZona(), archivo));
    crearSocio(SocioPrueba(1, "INTEGRANTE"));
    EXPECT_TRUE(c.ImportarPadronClientes(archivo));
    QList<qint64> cuentas;
    Recordset r = basConexiones::GetRs("SELECT NroCtaCte FROM Clientes ORDER BY ClienteId");
    for (; !r.Eof(); r.MoveNext()) cuentas << r.Valor(0).toLongLong();
    EXPECT_EQ(cuentas, (QList<qint64>{23200, 50158, 50159, 50160, 50119}));
    // Los códigos en 0 toman sus valores por omisión; los integrantes no se tocan.
    EXPECT_EQ(ValorConsulta("SELECT CategoriaId FROM Clientes WHERE NroCtaCte = 23200").toLongLong(), 3);
    EXPECT_EQ(ValorConsulta("SELECT AFIPDocumentoId FROM Clientes WHERE NroCtaCte = 23200").toLongLong(), 80);
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM ClientesSocios").toLongLong(), 1);

    // Un renglón con un campo de menos no borra nada.
    QByteArray malo = LeerArchivoIntercambio(archivo);
    malo += "1\t2\t3\r\n";
    EscribirArchivoIntercambio(archivo, malo);
    QString descripcion;
    EXPECT_EQ(NumeroDeError([&] { c.ImportarPadronClientes(archivo); }, nullptr, &descripcion), 1);
    EXPECT_EQ(descripcion, "El archivo no corresponde a un padrón (línea 6)");
    EXPECT_EQ(ValorConsulta("SELECT COUNT(*) FROM Clientes").toLongLong(), 5);
}

ERP_INSTANCIAR_MOTORES(IntercambioPadron);
ERP_INSTANCIAR_MOTORES(ZonaPadron);

} // namespace
