// El recorrido de todo el programa entregado (el mismo ejecutable de scripts/run.sh, sobre una
// empresa de demostración nueva, fuera de pantalla con la pantalla de un monitor, así una ventana
// maximizada toma el lugar que ve el usuario): la sonda abre cada ítem del menú, cada ventana
// registrada por su nombre y corre cada palabra de la caja de comandos con sus preguntas contestadas
// por omisión, cierra cada ventana con su propio botón y anota lo que vio (ver docs/ARCHITECTURE.md,
// "Recorrido del programa"). Como CONSULTA y CAJERO, cada grabación se hace en una ventana que abrió
// ADMIN, y también cada uno de sus demás botones: se niega o se permite según el derecho del perfil en
// ese momento.
//
// Cada caso es una parte del recorrido, en su propia prueba de ctest (tests/RegistrarGrupos.cmake):
// las partes corren a la vez.
#include "ProgramaPrueba.h"
#include "core/base/FrmMsg.h"
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

struct Hallazgo {
    QString tipo;      // error, registro, texto, desajuste, cifra, quedan, botones, colgado, caido, transaccion, grabo, no_grabo, comprobante, ingreso, salir, salida, fin, pide
    QString pedido;
    QString detalle;
    QString Texto() const { return tipo + " | " + pedido + " | " + detalle; }
};

// Fallas conocidas. El recorrido las anota sin fallar. Quedan aquí solo las que pide la regla de la
// ventana, cada una con esa regla en su comentario. Una línea por falla, con la parte del recorrido
// ("clase") y, en el de grabar, el usuario; el pedido es exacto, un prefijo terminado en "*" o "*"
// (cualquiera), y el tipo "*" vale para cualquiera (un error del reporte central deja además su renglón
// en el registro de errores). Cuando su arreglo llega, la línea se quita: una falla conocida que ya no
// aparece en una parte que corrió ese pedido hace fallar la parte ("ya no pasa").
struct Esperado {
    const char* clase;
    const char* usuario;
    const char* tipo;
    const char* pedido;
    const char* fragmento;   // parte del detalle
};
const Esperado kEsperados[] = {
    // Las cargas desde planillas de las herramientas del desarrollador leen el libro de "Ruta", que al
    // abrir la ventana es "Datos.xls" de la carpeta "Z:\DB\" de la instalación; un libro que no se puede
    // abrir se dice con "Número de error: " y "Descripción del error: ". La demostración no trae ese libro.
    {"botones", "", "error", "Form1>Command*", "Número de error: 53"},
    // En la carga de IVA el Total de la fila es la suma de sus importes: al dejar cualquier cuadro de
    // importe, también el del Total, la ventana lo vuelve a sumar (lo escrito en él no queda).
    {"menu", "", "cifra", "mnuCargaIVA", "TxtData(23)"},
    {"ventanas", "", "cifra", "FrmIVAABM", "TxtData(23)"},
};

struct Resultado {
    QString clase;
    QString usuario;
    QStringList pedidos;   // los que empezaron
    QList<Hallazgo> hallazgos;
    int corridas = 0;
    qint64 paredMs = 0;
    int cuadrosCifras = 0;   // los cuadros de cifras en que se escribió
    int celdasCifras = 0;    // las columnas de cifras de las grillas en cuya celda se escribió
};

// Los botones que pide el código de un mensaje (los bits de botones) y los que muestra la ventana de
// mensajes del programa para ese código.
int BotonesPedidos(int codigo) {
    if (codigo == 100) return 2;
    switch (codigo & 15) {
    case 1: case 4: case 5: return 2;
    case 2: case 3: return 3;
    default: return 1;
    }
}
int BotonesMostrados(const QString& texto, int codigo, const QString& opciones) {
    try {
        const FrmMsg::Disposicion d = FrmMsg::Disponer(texto, codigo, opciones);
        int n = 0;
        for (const auto& b : d.botones) n += b.visible ? 1 : 0;
        for (const auto& c : d.casillas) n += c.visible ? 1 : 0;
        return n;
    } catch (...) {
        return 0;
    }
}

// Lee lo que anotó una corrida de la sonda. Devuelve el último pedido que empezó y no terminó.
QString Leer(const QStringList& lineas, Resultado& r, bool& fin, bool& colgado, QList<QStringList>& grabaciones) {
    QString abierto;
    for (const QString& l : lineas) {
        const QString tipo = l.section(QLatin1Char(' '), 0, 0);
        const QStringList c = l.section(QLatin1Char(' '), 1).split(QLatin1Char('\t'));
        const QString p = c.value(0);
        if (tipo == QLatin1String("empieza")) {
            r.pedidos << p;
            abierto = p;
        } else if (tipo == QLatin1String("termina")) {
            abierto.clear();
        } else if (tipo == QLatin1String("fin")) {
            fin = true;
        } else if (tipo == QLatin1String("salir") && p == QLatin1String("abierta")) {
            r.hallazgos << Hallazgo{"salir", "mnuSalir", "la ventana principal quedó abierta"};
        } else if (tipo == QLatin1String("dialogo") && c.value(1) == QLatin1String("mensaje")) {
            const int codigo = c.value(2).toInt();
            const QString texto = c.value(4);
            const int pedidos = BotonesPedidos(codigo), mostrados = BotonesMostrados(texto, codigo, c.value(3));
            if (mostrados < pedidos)
                r.hallazgos << Hallazgo{"botones", p, QStringLiteral("código %1: %2 de %3 botones: %4").arg(codigo).arg(mostrados).arg(pedidos).arg(texto)};
        } else if (tipo == QLatin1String("reporte") && c.value(1) != QLatin1String("1")) {
            // Un error que llegó al reporte central (no un mensaje de negocio), diga lo que diga su texto.
            r.hallazgos << Hallazgo{"error", p, QStringLiteral("Nº %1: %2").arg(c.value(1), c.value(2))};
        } else if (tipo == QLatin1String("comprobante")) {
            r.hallazgos << Hallazgo{"comprobante", p, QStringLiteral("%1: %2").arg(c.value(1), c.value(2))};
        } else if (tipo == QLatin1String("texto")) {
            // Un texto técnico a la vista: "ventana | control | motivo | texto".
            r.hallazgos << Hallazgo{"texto", p, c.mid(1).join(QStringLiteral(" | "))};
        } else if (tipo == QLatin1String("desajuste")) {
            // Un texto que no se ve entero: "ventana o impreso | control: texto".
            r.hallazgos << Hallazgo{"desajuste", p, c.mid(1).join(QStringLiteral(" | "))};
        } else if (tipo == QLatin1String("registro")) {
            r.hallazgos << Hallazgo{"registro", p, c.mid(1).join(QStringLiteral(" | "))};
        } else if (tipo == QLatin1String("quedan")) {
            r.hallazgos << Hallazgo{"quedan", p, c.value(1)};
        } else if (tipo == QLatin1String("colgado")) {
            r.hallazgos << Hallazgo{"colgado", p, c.value(1) + QStringLiteral(" s")};
            colgado = true;
        } else if (tipo == QLatin1String("transaccion")) {
            r.hallazgos << Hallazgo{"transaccion", p, QStringLiteral("quedó una transacción abierta")};
        } else if (tipo == QLatin1String("ingreso")) {
            r.hallazgos << Hallazgo{"ingreso", p, QStringLiteral("no pudo ingresar ") + c.value(1)};
        } else if (tipo == QLatin1String("grabar")) {
            grabaciones << c;
        } else if (tipo == QLatin1String("salida") && c.value(3) == QLatin1String("abierta")) {
            // La ventana que abrió ADMIN no se deja con su propio botón para el usuario que entró después.
            r.hallazgos << Hallazgo{"salida", p, QStringLiteral("%1 sigue abierta después de %2").arg(c.value(1), c.value(2))};
        } else if (tipo == QLatin1String("cifras")) {
            r.cuadrosCifras += c.value(2).toInt();
        } else if (tipo == QLatin1String("celdas")) {
            r.celdasCifras += c.value(2).toInt();
        } else if (tipo == QLatin1String("cifra")) {
            // Un cuadro de cifras que leyó otro número de lo escrito: "ventana | cuadro | qué pasó".
            r.hallazgos << Hallazgo{"cifra", p, c.mid(1).join(QStringLiteral(" | "))};
        } else if (tipo == QLatin1String("pide")) {
            r.hallazgos << Hallazgo{"pide", p, QStringLiteral("preguntó algo que su lista de comandos no dice: ") + c.value(1)};
        }
    }
    return abierto;
}

// Las grabaciones: sin derecho no se escribe nada; con derecho se escribe lo que escribe ADMIN.
void Grabaciones(const QList<QStringList>& grabaciones, Resultado& r) {
    std::map<QString, bool> escribioAdmin;
    for (const QStringList& g : grabaciones) {
        const QString p = g.value(0), usuario = g.value(1), item = g.value(2), bases = g.value(4);
        const bool permitido = g.value(3) == QLatin1String("1"), escribio = bases != QLatin1String("-");
        if (usuario.compare(QStringLiteral("ADMIN"), Qt::CaseInsensitive) == 0) {
            escribioAdmin[p] = escribio;
            continue;
        }
        const QString detalle = QStringLiteral("%1, derecho %2, bases %3, %4").arg(usuario, item, bases, g.value(5));
        if (!permitido && escribio) r.hallazgos << Hallazgo{"grabo", p, detalle};
        const auto a = escribioAdmin.find(p);
        if (permitido && !escribio && a != escribioAdmin.end() && a->second) r.hallazgos << Hallazgo{"no_grabo", p, detalle};
    }
}

double ProcesadorHijos() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Corre una parte del recorrido. Si un pedido cuelga el programa o lo cierra, lo anota y sigue con el
// siguiente en otra corrida (sobre la misma demostración).
Resultado Recorrer(const QString& clase, int parte, int partes, const QString& usuario = QString(), const QStringList& extra = {}) {
    QTemporaryDir dir;
    QProcessEnvironment env = EntornoPrograma(dir.path());
    env.insert("ERP_SONDA_RECORRIDO", QStringLiteral("%1:%2/%3").arg(clase).arg(parte).arg(partes));
    env.insert("ERP_SONDA_ABRIR", extra.join(QLatin1Char(',')));
    // El último día trabajado de la demostración: el recorrido da lo mismo cualquier día que corra.
    env.insert("ERP_SONDA_HOY", "14/12/2026");
    env.insert("ERP_SONDA_LIMITE", "60");
    if (!usuario.isEmpty()) env.insert("ERP_SONDA_USUARIO", usuario);
    Resultado r;
    r.clase = clase;
    r.usuario = usuario.section(QLatin1Char('/'), 0, 0);
    QElapsedTimer pared;
    pared.start();
    QString desde;
    QList<QStringList> grabaciones;
    for (; r.corridas < 20; ++r.corridas) {
        env.insert("ERP_SONDA_DESDE", desde);
        QProcess erp;
        erp.setProcessEnvironment(env);
        erp.setProcessChannelMode(QProcess::MergedChannels);
        erp.start(QStringLiteral(ERP_PROGRAMA), {});
        if (!erp.waitForFinished(240000)) {
            erp.kill();
            erp.waitForFinished();
        }
        const QString salida = QString::fromUtf8(erp.readAll()).right(2000);
        QFile f(dir.filePath("sonda.txt"));
        QStringList lineas;
        if (f.open(QIODevice::ReadOnly)) lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        f.close();
        f.remove();
        bool fin = false, colgado = false;
        const QString abierto = Leer(lineas, r, fin, colgado, grabaciones);
        if (fin) {
            if (erp.exitStatus() != QProcess::NormalExit || erp.exitCode() != 0)
                r.hallazgos << Hallazgo{"fin", "-", QStringLiteral("el programa terminó con %1: %2").arg(erp.exitCode()).arg(salida)};
            break;
        }
        if (abierto.isEmpty()) {
            r.hallazgos << Hallazgo{"caido", desde.isEmpty() ? QStringLiteral("-") : desde,
                                    QStringLiteral("el programa terminó sin empezar el recorrido: %1").arg(salida)};
            break;
        }
        if (!colgado) r.hallazgos << Hallazgo{"caido", abierto, QStringLiteral("el programa terminó (%1): %2").arg(erp.exitCode()).arg(salida)};
        desde = abierto;
    }
    Grabaciones(grabaciones, r);
    r.paredMs = pared.elapsed();
    return r;
}

bool PedidoCoincide(const char* patron, const QString& pedido) {
    const QString p = QString::fromUtf8(patron);
    if (p == QLatin1String("*")) return true;
    if (p.endsWith(QLatin1Char('*'))) return pedido.startsWith(p.chopped(1));
    return pedido == p;
}

// ¿La falla conocida es de esta parte del recorrido (su clase y su usuario)?
bool DeLaParte(const Esperado& e, const Resultado& r) {
    return *e.tipo && r.clase == QLatin1String(e.clase) && (!*e.usuario || r.usuario == QLatin1String(e.usuario));
}

bool Coincide(const Esperado& e, const Hallazgo& h, const Resultado& r) {
    return DeLaParte(e, r) && (QLatin1String(e.tipo) == QLatin1String("*") || h.tipo == QLatin1String(e.tipo)) &&
           PedidoCoincide(e.pedido, h.pedido) && h.detalle.contains(QString::fromUtf8(e.fragmento));
}

// Falla con cada hallazgo que no es una falla conocida y con cada falla conocida de un pedido de esta
// parte que ya no aparece. Escribe todos los hallazgos y lo que costó la parte.
void Comprobar(const Resultado& r, double procesador) {
    QStringList inesperados, sobrantes;
    std::vector<bool> usado(std::size(kEsperados), false);
    for (const Hallazgo& h : r.hallazgos) {
        bool conocido = false;
        for (size_t i = 0; i < std::size(kEsperados); ++i)
            if (Coincide(kEsperados[i], h, r)) usado[i] = conocido = true;
        std::printf("%s %s\n", conocido ? "[conocido]" : "[HALLAZGO]", qPrintable(h.Texto()));
        if (!conocido) inesperados << h.Texto();
    }
    for (size_t i = 0; i < std::size(kEsperados); ++i) {
        const Esperado& e = kEsperados[i];
        if (usado[i] || !DeLaParte(e, r)) continue;
        if (std::any_of(r.pedidos.begin(), r.pedidos.end(), [&](const QString& p) { return PedidoCoincide(e.pedido, p); }))
            sobrantes << QStringLiteral("%1 | %2 | %3").arg(QLatin1String(e.tipo), QString::fromUtf8(e.pedido), QString::fromUtf8(e.fragmento));
    }
    std::printf("%lld pedidos en %d corridas: %.1f s de pared, %.1f s de procesador del programa; %d cuadros y %d celdas de cifras escritos\n",
                qint64(r.pedidos.size()), r.corridas + 1, double(r.paredMs) / 1000.0, procesador, r.cuadrosCifras, r.celdasCifras);
    EXPECT_FALSE(r.pedidos.isEmpty());
    EXPECT_TRUE(inesperados.isEmpty()) << inesperados.size() << " hallazgos:\n" << inesperados.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(sobrantes.isEmpty()) << "Fallas conocidas que ya no pasan (quitarlas de kEsperados):\n"
                                     << sobrantes.join(QLatin1Char('\n')).toStdString();
}

void Parte(const QString& clase, int parte, int partes, const QString& usuario = QString(), const QStringList& extra = {}) {
    const double antes = ProcesadorHijos();
    const Resultado r = Recorrer(clase, parte, partes, usuario, extra);
    Comprobar(r, ProcesadorHijos() - antes);
}

// Los comandos fijos de la caja de las utilidades (no son palabras registradas).
const QStringList kComandos{QStringLiteral("mnuHerramientas>Text1=AFIP>Command1"),
                            QStringLiteral("mnuHerramientas>Text1=SQL_IniciaStock>Command1"),
                            QStringLiteral("mnuHerramientas>Text1=SQL_FormaPagoClientes>Command1")};

// Pedidos con datos de la demostración para las preguntas que las respuestas por omisión no alcanzan:
// la anulación de la factura FC-A-0005-00000002 pregunta si se confirma (Sí / No, con "No" preseleccionado);
// las palabras que piden la clave de un comprobante llegan a su impreso con una factura que lo tiene (la de
// un paciente, la de exportación de cereal) y a su dispositivo con otra.
const QStringList kConDatos{
    QStringLiteral("mnuHerramientas>Text1=ANULAR_COMPROBANTE>?entrada=FC>?entrada=A>?entrada=5>?entrada=2>?entrada=10/12/2026>Command1"),
    QStringLiteral("mnuHerramientas>Text1=PACIENTE>?entrada=FC-B-0006-00000002>Command1"),
    QStringLiteral("mnuHerramientas>Text1=EXPORTACION_CEREAL>?entrada=FC-E-0007-00000001>Command1"),
    QStringLiteral("mnuHerramientas>Text1=TICKET_PUERTO>?entrada=FC-A-0005-00000001>Command1"),
    QStringLiteral("mnuHerramientas>Text1=ARCHIVO_FISCAL>?entrada=FC-A-0005-00000001>Command1")};

// El arqueo de caja del día, grabado con Sí a cada pregunta (el total y el cambio en cero, el saldo a la
// cuenta de diferencia) y con su detalle impreso.
const QStringList kArqueo{QStringLiteral("mnuArqueo>?mensaje=6>?mensaje=6>?mensaje=6>?mensaje=6>?mensaje=6>cmdGrabar")};

// El libro de IVA de las ventas del mes (la cuenta IVA DEBITO FISCAL tildada) y su papel de trabajo,
// impresos: sus textos se miden en la hoja como los de cualquier impreso.
const QStringList kLibroIva{QStringLiteral("mnuLibroIVA>lstdata=IVA DEBITO FISCAL>CmdData(0)")};

// Las importaciones que se abren por su nombre, pulsadas con un archivo que graba: un padrón de zona
// de una sola parte (reemplaza el padrón) y una cuota de la aseguradora sin afiliado. En el recorrido
// de grabar las abre ADMIN y las pulsa el usuario del recorrido, que sin el derecho no escribe nada.
QStringList Importaciones(const QTemporaryDir& dir) {
    auto escribir = [&dir](const QString& nombre, const QByteArray& texto) {
        QFile f(dir.filePath(nombre));
        if (f.open(QIODevice::WriteOnly)) f.write(texto);
        return f.fileName();
    };
    QByteArrayList campos(120, "0");
    campos[0] = "5";
    campos[1] = "55";
    campos[2] = "GOMEZ ANA";
    const QString padron = escribir(QStringLiteral("padron.txt"), campos.join('\t') + "\r\n");
    const QString cuotas = escribir(QStringLiteral("cuotas.txt"), "A\tB\tC\tD\tE\tF\tG\tH\tI\tJ\tK\tL\tM\tN\r\n"
                                                                  "0\t0\t0\t0\t\tSIN\t0\t0\t0\t0\t3\t100\t20261201\t10\r\n");
    return {QStringLiteral("FrmImportarPadron>?archivo=%1>CmdData(1)").arg(padron),
            QStringLiteral("FrmImportarCuotas>?archivo=%1>CmdData(1)").arg(cuotas)};
}

const QString kConsulta = QStringLiteral("CONSULTA/consulta");
const QString kCajero = QStringLiteral("CAJERO/cajero");

} // namespace

// Lo que la sonda anota y la prueba toma como hallazgo: un error lo reconoce por la marca del reporte
// central (no por su texto), un comprobante incompleto por la línea del control de lo grabado y un texto
// que no se ve entero por la medida de la sonda.
TEST(RecorridoLectura, ErroresDelReporteYComprobantesIncompletosSonHallazgos) {
    struct Caso {
        const char* linea;
        const char* hallazgo;   // "tipo | pedido | detalle", o vacío
    };
    const Caso casos[] = {
        {"reporte FrmIVA\t91\tNo hay comprobantes de IVA cargados", "error | FrmIVA | Nº 91: No hay comprobantes de IVA cargados"},
        {"reporte FrmCompras\t1\tDebe ingresar el proveedor de la compra", ""},
        {"dialogo FrmCompras\tmensaje\t64\t\t Error: algo / Nº: 5", ""},
        {"desajuste FrmMovCajas\tFrmMovCajas\tDTPData(1): 20/01/2026", "desajuste | FrmMovCajas | FrmMovCajas | DTPData(1): 20/01/2026"},
        {"comprobante FrmMovCajas\tADMIN\tcomprobante de caja 30 (tipo 1, 0001-00000030) sin renglones ni parte",
         "comprobante | FrmMovCajas | ADMIN: comprobante de caja 30 (tipo 1, 0001-00000030) sin renglones ni parte"},
        {"salida FrmImportarCuotas>salida\tFrmImportarCuotas\tCmdData Salir\tabierta",
         "salida | FrmImportarCuotas>salida | FrmImportarCuotas sigue abierta después de CmdData Salir"},
        {"salida FrmImportarCuotas>salida\tFrmImportarCuotas\tCmdData Salir\tcerrada", ""},
        {"cifra mnuArqueo\tFrmArqueo2\ttxtTotal\t\"1500,00\" quedó \"150000\" (escrito \"150000\")",
         "cifra | mnuArqueo | FrmArqueo2 | txtTotal | \"1500,00\" quedó \"150000\" (escrito \"150000\")"},
    };
    for (const Caso& c : casos) {
        Resultado r;
        bool fin = false, colgado = false;
        QList<QStringList> grabaciones;
        Leer({QString::fromUtf8(c.linea)}, r, fin, colgado, grabaciones);
        QStringList hallazgos;
        for (const Hallazgo& h : r.hallazgos) hallazgos << h.Texto();
        EXPECT_EQ(hallazgos.join(QLatin1Char('\n')).toStdString(), c.hallazgo) << c.linea;
    }
}

TEST(Recorrido, Menu) { Parte("menu", 1, 1, QString(), kArqueo + kLibroIva); }
TEST(Recorrido, Ventanas) { Parte("ventanas", 1, 1); }
TEST(Recorrido, Palabras1) { Parte("palabras", 1, 2, QString(), kComandos); }
TEST(Recorrido, Palabras2) { Parte("palabras", 2, 2, QString(), kConDatos); }
TEST(Recorrido, Botones1) { Parte("botones", 1, 2); }
TEST(Recorrido, Botones2) { Parte("botones", 2, 2); }
TEST(Recorrido, GrabarConsulta) {
    QTemporaryDir archivos;
    Parte("grabar", 1, 1, kConsulta, kComandos.mid(1) + Importaciones(archivos));
}
TEST(Recorrido, GrabarCajero) {
    QTemporaryDir archivos;
    Parte("grabar", 1, 1, kCajero, kComandos.mid(1) + Importaciones(archivos));
}
