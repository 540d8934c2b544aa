// El comprobante de caja impreso: la reimpresión por id, los certificados de retención numerados al
// imprimir (el año del certificado, el número confirmado o escrito, dos programas a la vez), el modo
// correo con sus PDF y el mensaje a la parte, las copias de las minutas y los cheques propios en el
// formulario de su banco.
#include "core/base/Formato.h"
#include "impresion_prueba.h"
#include "ProcesoHijo.h"
#include "correo_servidor.h"
#include "cheques/ClsCheques.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/basGeneral.h"
#include "reports/GrabadorReportes.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

using namespace basConexiones;

namespace {

// Prints by id on an object that never loaded the voucher, then checks the number in three places
// that must agree: the text printed on the certificate, the rows sent to the report and the stored
// RGCtaCte row. A number is assigned only when the order has a withholding line with an amount
// other than 0 and the row has no number yet.
TEST_P(ImpresionCajas, LaReimpresionPorIdNumeraElCertificadoEnLaSerieDeSuAnio) {
    struct Caso {
        const char* nombre;
        Orden orden;
        std::vector<std::pair<int, int>> otros;   // (año, número) de otros certificados
        // For the cases without a certificate this is 0. The stored column is read with
        // toLongLong, so a NULL there would also count as 0.
        QVariant numero;                          // el que queda guardado
        QString impreso;                          // NroRetencion impreso (vacío: sin certificado)
        // True only where this print assigns the number, because that is when fpago is expected to
        // take today's date.
        bool conFecha;
    };
    Orden sinRenglon;
    sinRenglon.renglonRetencion = false;
    Orden haberCero;
    haberCero.retenido = 0;
    Orden guardado;
    guardado.nroRetencion = 27;
    Orden del2023;
    del2023.anio = 2023;
    // The next number is looked up inside the certificate's own year. With 5 taken in 2023 and 9
    // in 2024, an order whose certificate belongs to 2023 gets 6 and prints 0003-2023-000006; a
    // single series over both years would give 10. The first case shows the reverse: number 5 of
    // 2023 does not stop 2024 from starting at 1.
    const std::vector<Caso> casos = {
        {"el primer certificado de 2024", Orden(), {{2023, 5}}, 1, QStringLiteral("0003-2024-000001"), true},
        {"un numero guardado se imprime tal cual", guardado, {{2024, 40}}, 27, QStringLiteral("0003-2024-000027"), false},
        {"la serie es la del anio del certificado, no la del reloj", del2023, {{2023, 5}, {2024, 9}}, 6, QStringLiteral("0003-2023-000006"), true},
        {"sin renglon en la cuenta de la retencion: nada", sinRenglon, {}, 0, QString(), false},
        {"con el Haber de la retencion en 0: nada", haberCero, {{2024, 3}}, 0, QString(), false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Limpiar();
        for (const auto& [anio, nro] : caso.otros) certificado(anio, nro);
        qint64 fila = 0;
        const qint64 id = orden(caso.orden, &fila);
        GrabadorReportes::Guardia g;
        clsCajas c;   // sin el comprobante cargado: la reimpresión lo lee por su id
        // A nonzero first argument selects the reprint path: everything goes to preview, the
        // certificate has one copy and both reports carry the fldNoValido mark. With 0 the object
        // prints the voucher it already holds, and the certificate then goes out without that
        // mark.
        c.GetComprobante(id, false, false, false);
        QStringList esperados{QStringLiteral("ShowReportRS 200")};
        if (!caso.impreso.isEmpty()) esperados << QStringLiteral("ShowReportRS 203");
        // Must be an ASSERT: the checks below index Pedidos[0] and Pedidos[1], which exist only if
        // the list of requests is the expected one, voucher first and certificate second.
        ASSERT_EQ(Numeros(*g), esperados);
        EXPECT_TRUE(g->Pedidos[0].Preview);
        // Valor gives an optional. Falling back to an empty QVariant turns an absent value into a
        // failed comparison instead of an exception that would cut the test short.
        EXPECT_EQ(g->Pedidos[0].Valor(QStringLiteral("fldNoValido")).value_or(QVariant()).toString(), NoValidoPrueba);
        // Six zeros plus the two-digit order number make the eight printed digits, so 45 becomes
        // 00000045. An order number with another count of digits would need a different expected
        // text.
        EXPECT_EQ(g->Pedidos[0].Filas.Valor(QStringLiteral("NroRec")).toString(), QStringLiteral("000000%1").arg(caso.orden.nro));
        if (!caso.impreso.isEmpty()) {
            const PedidoReporte& p = g->Pedidos[1];
            EXPECT_TRUE(p.Preview);
            EXPECT_EQ(p.Copias, 1);
            EXPECT_EQ(p.Valor(QStringLiteral("NroRetencion")).value_or(QVariant()).toString(), caso.impreso);
            EXPECT_EQ(p.Valor(QStringLiteral("fldNoValido")).value_or(QVariant()).toString(), NoValidoPrueba);
            EXPECT_EQ(p.Valor(QStringLiteral("FLdRetencion")).value_or(QVariant()).toString(), QStringLiteral("100.00"));
            EXPECT_EQ(p.Valor(QStringLiteral("FLdMontoBase")).value_or(QVariant()).toString(), QStringLiteral("5,000.00"));
            EXPECT_EQ(p.Valor(QStringLiteral("lblDireccion")).value_or(QVariant()).toString(),
                      QStringLiteral("Direccion:SAN MARTIN 10 Localidad:RAFAELA Provincia:SANTA FE C.P.:2300"));
            // The report rows must carry the number as well as the formatted text, so a number
            // assigned during this very print has to reach the rows handed to the report.
            EXPECT_EQ(p.Filas.Valor(QStringLiteral("nroretencion")).toLongLong(), caso.numero.toLongLong());
        }
        Recordset r = GetRs(QStringLiteral("SELECT NroRetencion, fpago FROM RGCtaCte WHERE RgCtaCteId = ?"), {fila});
        EXPECT_EQ(r.Valor(0).toLongLong(), caso.numero.toLongLong());
        if (caso.conFecha) {
            EXPECT_EQ(r.Fields(1).toDate(), Hoy());
        } else {
            // A number that was already stored, such as 27, was not assigned by this print, so its
            // date must stay untouched; the orders that get no certificate have no date either.
            EXPECT_TRUE(r.Valor(1).isNull());
        }
    }
    // Checked once after the loop: numbering on a reprint must not open any dialog, at least while
    // the confirmation option is off.
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(QLatin1Char('|')).toStdString();
}

// Two separate processes print the certificates of two unnumbered orders of the same year at the
// same moment. Real processes with their own connections are needed here, because one process
// working in turn would never compete for the next number.
TEST_P(ImpresionCajas, DosProgramasNumeranCertificadosDelMismoAnioALaVez) {
    Orden segunda;
    segunda.nro = 46;
    qint64 fila1 = 0, fila2 = 0;
    const qint64 id1 = orden(Orden(), &fila1), id2 = orden(segunda, &fila2);
    // Path handed to both children. The file does not exist yet; its appearance is the signal to
    // start.
    const QString senal = QDir(carpeta()).filePath(QStringLiteral("ya"));
    std::vector<std::unique_ptr<QProcess>> hijos;
    for (qint64 id : {id1, id2}) {
        hijos.push_back(LanzarHijo({QStringLiteral("cajas"), bases().Cadena(), QStringLiteral("certificado"), QString::number(id), senal}));
        // The output can arrive in pieces, so it is accumulated until it contains "listo". The
        // loop also ends when 60 seconds pass without data or the child exits, and the ASSERT
        // after it then reports the failure.
        QByteArray salida;
        while (!salida.contains("listo") && hijos.back()->waitForReadyRead(60000)) salida += hijos.back()->readAllStandardOutput();
        ASSERT_TRUE(salida.contains("listo"));
    }
    // Opening for writing creates the empty file, and the temporary QFile closes it at once. It
    // has to come after both children said they were ready; created any earlier, the first could
    // finish before the second had started and the two would never overlap.
    QFile(senal).open(QIODevice::WriteOnly);
    for (auto& p : hijos) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    const qint64 n1 = cuantos(QStringLiteral("SELECT NroRetencion FROM RGCtaCte WHERE RgCtaCteId = ?"), {fila1});
    const qint64 n2 = cuantos(QStringLiteral("SELECT NroRetencion FROM RGCtaCte WHERE RgCtaCteId = ?"), {fila2});
    // Which process wins is not fixed, so only the pair is checked: one gets 1 and the other 2. If
    // both had read the same last number they would both hold 1, and the maximum would give it
    // away.
    EXPECT_EQ(std::min(n1, n2), 1);
    EXPECT_EQ(std::max(n1, n2), 2);
}

// With the confirmation option on, the proposed number can be accepted, replaced or cancelled. The
// final number must reach RGCtaCte, the matching CtaCte row and the printed certificate together,
// or none of them. The case that fails in the middle proves that the two tables are written as a
// unit.
TEST_P(ImpresionCajas, ElNumeroConfirmadoOEscritoSeGrabaConLaFilaDeLaRetencion) {
    Opciones::Activar(QStringLiteral("InstConfirmaNroCertificado"));
    struct Caso {
        const char* nombre;
        std::function<void()> responder;
        qint64 numero;   // 0: sin numerar ni imprimir
        QStringList mostrados;
        // The default lets the cases that expect no error leave this field out of their
        // initializer.
        bool fallaInyectada = false;
    };
    const QString pregunta = QStringLiteral("El nro de certificado de retención que se va a asignar es: 42. Es correcto?");
    const QString escriba = QStringLiteral("Ingrese el número correcto de certificado");
    const std::vector<Caso> casos = {
        {"si: el siguiente del anio", [this] { dialogos().ResponderMensaje(Dialogos::RespSi); }, 42, {pregunta}},
        {"no y un texto, despues 80",
         [this] {
             // The answers are consumed in this order. "ochenta" is not a number, so a notice
             // appears and the box is shown again, which is why its text is expected twice; " 80 "
             // is then accepted in spite of its spaces.
             dialogos().ResponderMensaje(Dialogos::RespNo);
             dialogos().ResponderEntrada(QStringLiteral("ochenta"));
             dialogos().ResponderEntrada(QStringLiteral(" 80 "));
         },
         80, {pregunta, escriba, QStringLiteral("Debe Ingresar un valor numérico"), escriba}},
        {"no y cancela el numero: ni numero ni certificado",
         [this] {
             dialogos().ResponderMensaje(Dialogos::RespNo);
             // The false stands for a cancelled box. Cancelling is not an error: the voucher still
             // prints, but no number is stored and no certificate is requested.
             dialogos().ResponderEntrada(QString(), false);
         },
         0, {pregunta, escriba}},
        {"una falla despues de escribir el certificado no deja nada",
         [this] {
             // Makes the database refuse the change of Nro in CtaCte from 45 to 42. The expected 0
             // in RGCtaCte then shows that the certificate number was undone along with it.
             rechazarEnBase(QStringLiteral("UPDATE"), QStringLiteral("CtaCte"), QStringLiteral("NEW.Nro <> OLD.Nro"));
             dialogos().ResponderMensaje(Dialogos::RespSi);
         },
         0, {pregunta}, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The expected question names 42 in each case, so the 42 or 80 stored by an earlier case
        // must be gone before the next one starts; otherwise the proposal would move on.
        Limpiar();
        // 41 is the last number of 2024, hence the proposal of 42. The 77 of 2023 is there as a
        // trap: if the years were mixed the question would propose 78.
        certificado(2024, 41);
        certificado(2023, 77);
        qint64 fila = 0;
        const qint64 id = orden(Orden(), &fila);
        // La retención en la cuenta corriente de la parte, y dos filas que no son la suya.
        auto retencion = [&](const QString& detalle) {
            return crearRenglonCtaCte(RenglonCtaCtePrueba(perez).tipo(1).credito().importe(100).columna(QStringLiteral("Prefijo"), 3)
                                          .columna(QStringLiteral("Nro"), 45).columna(QStringLiteral("Detalle"), detalle));
        };
        // The three rows share customer, type, amount, prefix and number, so only Detalle can tell
        // them apart. One neighbour spells the word in full and the other has an extra letter in
        // front; a loose match, or one that looks anywhere in the text, would renumber them too.
        const qint64 suya = retencion(QStringLiteral("Ret.Ganancias OP 45"));
        const qint64 otra1 = retencion(QStringLiteral("Retención Ganancias OP 45"));
        const qint64 otra2 = retencion(QStringLiteral("XRet.Ganancias OP 45"));
        caso.responder();
        dialogos().Limpiar();
        GrabadorReportes::Guardia g;
        clsCajas c;
        ASSERT_TRUE(c.GetByKey(id));
        // The error is caught as a number so that the checks below run in the failing case as
        // well; 0 means that nothing was raised.
        const int32_t error = NumeroDeError([&] { c.GetComprobante(0, false, false, false); });
        EXPECT_EQ(error != 0, caso.fallaInyectada);
        EXPECT_EQ(dialogos().Textos(), caso.mostrados);
        SinPreguntasEnTransaccion(dialogos());
        Recordset r = GetRs(QStringLiteral("SELECT NroRetencion, NroComprobante FROM RGCtaCte WHERE RgCtaCteId = ?"), {fila});
        EXPECT_EQ(r.Valor(0).toLongLong(), caso.numero);
        // NroComprobante is the order's prefix and number, 3-45. It is written together with the
        // certificate number, so it must stay empty whenever that number is 0.
        EXPECT_EQ(r.Valor(1).toString(), caso.numero ? QStringLiteral("3-45") : QString());
        // The current account row starts with the order number 45 and takes the certificate number
        // only if one was really granted; after a cancel or a failure it must still say 45.
        EXPECT_EQ(cuantos(QStringLiteral("SELECT Nro FROM CtaCte WHERE CtaCteId = ?"), {suya}), caso.numero ? caso.numero : 45);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT Nro FROM CtaCte WHERE CtaCteId = ?"), {otra1}), 45);
        EXPECT_EQ(cuantos(QStringLiteral("SELECT Nro FROM CtaCte WHERE CtaCteId = ?"), {otra2}), 45);
        const bool impreso = std::any_of(g->Pedidos.begin(), g->Pedidos.end(), [](const PedidoReporte& p) { return p.Numero == 203; });
        EXPECT_EQ(impreso, caso.numero != 0);
        if (impreso) {
            const PedidoReporte& p = g->Pedidos.back();
            EXPECT_EQ(p.Valor(QStringLiteral("NroRetencion")).value_or(QVariant()).toString(),
                      QStringLiteral("0003-2024-0000%1").arg(caso.numero));
            // This is the first print and not a reprint by id, so the certificate carries no
            // fldNoValido mark and goes out in two copies.
            EXPECT_FALSE(p.Valor(QStringLiteral("fldNoValido")).has_value());
            EXPECT_EQ(p.Copias, 2);
        }
    }
    EXPECT_FALSE(HayTransaccion());
}

// Runs without a GrabadorReportes, so the PDF files are really written to disk and can be compared
// with what the mail server received. The file names come from type, prefix and number: type 1,
// prefix 3 and number 45 give 1-3-45, with -RG added for the withholding certificate.
TEST_P(ImpresionCajas, EnModoCorreoEscribeLosPdfYLosMandaALaParte) {
    // El servidor de correo de la empresa (con conexión segura y su autoridad propia).
    ServidorSmtpPrueba::Opciones o;
    ASSERT_TRUE(ServidorSmtpPrueba::OpcionesSeguras(carpeta(), &o));
    ServidorSmtpPrueba smtp(o);
    // The existing row is removed first so that the sender and server settings can only come from
    // the one inserted next, which points at the test server and its port.
    EjecutarDirecto(QStringLiteral("DELETE FROM parametros"), {}, BasesPrueba::Sistema);
    EjecutarDirecto(QStringLiteral("INSERT INTO parametros (Empresa, email, smtp, puerto, PassWord) VALUES (?, ?, ?, ?, ?)"),
                    {QStringLiteral("COOPERATIVA DE PRUEBA"), QStringLiteral("tesoreria@cooperativa.com.ar"), QStringLiteral("127.0.0.1"),
                     smtp.Puerto(), QStringLiteral("clave-correo")},
                    BasesPrueba::Sistema);

    const qint64 id = orden(Orden());
    clsCajas c;
    ASSERT_TRUE(c.GetByKey(id));
    // One answer is enough: the only question in mail mode is whether to send the message. The
    // text that follows it is just a notice.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    c.GetComprobante(0, false, true, false);

    const QString pdf = basGeneral::RutaLocal(QStringLiteral("1-3-45.pdf"));
    const QString pdfRG = basGeneral::RutaLocal(QStringLiteral("1-3-45-RG.pdf"));
    EXPECT_TRUE(QFileInfo(pdf).isFile());
    EXPECT_TRUE(QFileInfo(pdfRG).isFile());
    EXPECT_FALSE(QFileInfo::exists(basGeneral::RutaLocal(QStringLiteral("1-3-45-RIB.pdf"))));
    // Mail mode numbers the certificate just as printing does; with no other certificate present
    // it takes 1.
    EXPECT_EQ(cuantos(QStringLiteral("SELECT NroRetencion FROM RGCtaCte")), 1);
    // The parentheses around the list are required: the preprocessor does not treat braces as
    // grouping, so the comma between the two texts would otherwise split the macro argument.
    EXPECT_EQ(dialogos().Textos(), (QStringList{QStringLiteral("Desdea enviar el comprobante por mail a proveedor@ejemplo.com...?"),
                                                QStringLiteral("Mensaje enviado")}));
    const auto recibidos = smtp.Mensajes();
    ASSERT_EQ(recibidos.size(), 1u);
    EXPECT_EQ(recibidos[0].destinos, QStringList{QStringLiteral("proveedor@ejemplo.com")});
    const MensajeLeido m = MensajeLeido::Leer(recibidos[0].datos);
    EXPECT_EQ(m.Asunto, QStringLiteral("Comp. Nro: 1-3-45"));
    EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Estimado Cliente PEREZ JUAN\r\n\r\nAdjunto le envio el comprobante electrónico")))
        << m.texto.toStdString();
    EXPECT_TRUE(m.texto.contains(QStringLiteral("\r\n\r\nDesde ya muchísimas gracias y quedo a su entera disposición.")));
    ASSERT_EQ(m.adjuntos.size(), 2u);
    EXPECT_EQ(m.adjuntos[0].nombreArchivo, QStringLiteral("1-3-45.pdf"));
    EXPECT_EQ(m.adjuntos[1].nombreArchivo, QStringLiteral("1-3-45-RG.pdf"));
    // Compares the attachment byte for byte with the file on disk, which would reveal any damage
    // done while encoding or sending it.
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(m.adjuntos[0].contenido, f.readAll());
}

// The stored address has nine characters but only seven once the spaces around it are trimmed, so
// it falls just short of the limit and shows that the trimmed text is what gets measured. The PDF
// files are still produced; only the offer to send them disappears.
TEST_P(ImpresionCajas, ElCorreoSoloSeOfreceConUnaDireccionDeMasDeSieteLetrasYNoEnLasMinutas) {
    const qint64 corto = crearCliente(ClientePrueba("GOMEZ ANA").nro(11).columna(QStringLiteral("Email"), QStringLiteral(" a@b.com ")));
    Orden o;
    o.cliente = corto;
    const qint64 id = orden(o);
    const qint64 minuta = crearComprobanteCaja(ComprobanteCajaPrueba(3).nro(7).asiento(13000007).fecha(Hoy()).cliente(perez)
                                                   .renglon(caja, 10, 0).renglon(ventas, 0, 10));
    struct Caso {
        const char* nombre;
        qint64 id;
        QStringList pedidos;
    };
    const std::vector<Caso> casos = {
        {"direccion de 7 letras: los PDF sin correo", id, {QStringLiteral("ExportReport 200"), QStringLiteral("ExportReport 203")}},
        {"una minuta sale como siempre", minuta, {QStringLiteral("ShowReportRS 205")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        GrabadorReportes::Guardia g;
        clsCajas c;
        ASSERT_TRUE(c.GetByKey(caso.id));
        c.GetComprobante(0, false, true, false);
        EXPECT_EQ(Numeros(*g), caso.pedidos);
        // The kind of the first request tells the two cases apart: an order is exported to files,
        // while a minute ignores mail mode and goes to preview.
        if (g->Pedidos.front().Llamada == QLatin1String("ExportReport")) {
            EXPECT_EQ(g->Pedidos[0].Archivo, basGeneral::RutaLocal(QStringLiteral("1-3-45.pdf")));
            EXPECT_EQ(g->Pedidos[1].Archivo, basGeneral::RutaLocal(QStringLiteral("1-3-45-RG.pdf")));
            EXPECT_EQ(g->Pedidos[0].Tipo, QStringLiteral("PDF"));
        } else {
            EXPECT_TRUE(g->Pedidos.front().Preview);
        }
        EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(QLatin1Char('|')).toStdString();
    }
}

// Each numbered copy is a separate one-copy request straight to the printer, because its label
// differs from the others. Asking for 8 gives an unlabelled first copy, then the labels from the
// second to the sixth, and the sixth label repeats for copies seven and eight. Asking for 0 prints
// nothing and gives no notice.
TEST_P(ImpresionCajas, LasCopiasNumeradasDeUnaMinuta) {
    Opciones::Activar(QStringLiteral("InstMinutaCopiasNumeradas"));
    const qint64 id = crearComprobanteCaja(ComprobanteCajaPrueba(3).nro(7).asiento(13000007).fecha(Hoy()).renglon(caja, 10, 0).renglon(ventas, 0, 10));
    struct Caso {
        const char* nombre;
        QString escrito;
        bool acepta;
        QStringList rotulos;   // "-" = sin rótulo
    };
    const std::vector<Caso> casos = {
        {"ocho copias", QStringLiteral("8"), true,
         {QStringLiteral("-"), QStringLiteral("DUPLICADO"), QStringLiteral("TRIPLICADO"), QStringLiteral("CUADRUPLICADO"),
          QStringLiteral("QUINTUPLICADO"), QStringLiteral("SEXTUPLICADO"), QStringLiteral("SEXTUPLICADO"), QStringLiteral("SEXTUPLICADO")}},
        {"cero", QStringLiteral("0"), true, {}},
        {"cancelado", QString(), false, {}},
        // Lo que no es un número entero de copias, o pasa de 99, se avisa y se vuelve a pedir (aquí la
        // segunda vez se cancela): antes "1.5" daba una copia, "3x" tres y "muchas" ninguna sin un aviso.
        {"un texto", QStringLiteral("muchas"), true, {}},
        {"con decimales", QStringLiteral("1.5"), true, {}},
        {"con letras", QStringLiteral("3x"), true, {}},
        {"demasiadas", QStringLiteral("100000"), true, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos().Limpiar();
        dialogos().ResponderEntrada(caso.escrito, caso.acepta);
        GrabadorReportes::Guardia g;
        clsCajas c;
        ASSERT_TRUE(c.GetByKey(id));
        c.GetComprobante(0, false, false, false);
        // The expected notice is built with the same reader the text goes through, so its wording
        // is not duplicated here. The limit of 99 does not belong to that reader: 100000 reads as
        // a valid integer, and the reason has to be filled in by hand.
        Formato::Cifra leida = Formato::LeerEntero(caso.escrito);
        if (leida.Bien() && leida.valor > Importe(99)) leida.motivo = QStringLiteral("no está entre 0 y 99");
        const QString pregunta = QStringLiteral("Ingrese la Cantidad de copias a Imprimir");
        EXPECT_EQ(dialogos().Textos(), leida.Bien() ? QStringList{pregunta}
                                                    : (QStringList{pregunta, leida.Aviso(QStringLiteral("La cantidad de copias")), pregunta}));
        QStringList rotulos;
        for (const PedidoReporte& p : g->Pedidos) {
            EXPECT_EQ(p.Numero, 205);
            EXPECT_FALSE(p.Preview);
            EXPECT_EQ(p.Copias, 1);
            // The dash marks a copy for which FLDORIGINAL was not set at all, so that it cannot be
            // confused with a label set to an empty text.
            rotulos << p.Valor(QStringLiteral("FLDORIGINAL")).value_or(QVariant(QStringLiteral("-"))).toString();
        }
        EXPECT_EQ(rotulos, caso.rotulos);
    }
}

TEST_P(ImpresionCajas, LosChequesPropiosVanAlFormularioDeSuBanco) {
    const qint64 macro = crearCuenta(CuentaPrueba("01010103", "BANCO MACRO CTA 4410").trabajaCon("BCO").columna(QStringLiteral("ImprimeCheque"), 1));
    const qint64 cba = crearCuenta(CuentaPrueba("01010104", "BANCO CBA CTA 77").trabajaCon("BCO").columna(QStringLiteral("ImprimeCheque"), 1));
    // With ImprimeCheque in 0 the cheque 9001 of this account must not come out in any case,
    // whatever the option.
    const qint64 sinFormulario = crearCuenta(CuentaPrueba("01010106", "BANCO GALICIA").trabajaCon("BCO").columna(QStringLiteral("ImprimeCheque"), 0));
    EjecutarDirecto(QStringLiteral("UPDATE PlanCuentas SET ImprimeCheque = 1 WHERE CuentaContableId = ?"), {banco});
    const qint64 id = crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(50).asiento(12000050).fecha(Hoy()).cliente(perez)
                                               .renglon(deudores, 500, 0, QVariant(), QString(), perez).renglon(macro, 0, 500));
    // Inserted out of order on purpose: 1002 goes in before 1001, yet the forms are expected to
    // list them in ascending number.
    const struct {
        qint64 cuenta;
        const char* nro;
    } cheques[] = {{macro, "1002"}, {cba, "3001"}, {macro, "1001"}, {banco, "7001"}, {sinFormulario, "9001"}};
    for (const auto& ch : cheques)
        EjecutarDirecto(QStringLiteral("INSERT INTO CarteraCheques (Nro, MovCajaId, CuentaContableId, NroCheque, FCheque, FVto, Importe, "
                                       "CarteraChequeEstadoId) VALUES (1, ?, ?, ?, ?, ?, 100, 1)"),
                        {id, ch.cuenta, QLatin1String(ch.nro), QDateTime(Hoy(), QTime(0, 0)), QDateTime(QDate(2024, 4, 20), QTime(0, 0))});
    struct Caso {
        const char* nombre;
        const char* opcion;
        qint64 lngCajaId;
        bool mail;
        int respuesta;
        bool pregunta;
        // Compared in order, so both the sequence of the forms and the sequence of the cheques
        // inside each form are part of the expectation.
        std::vector<std::pair<int, QStringList>> formularios;   // reporte y números de cheque
    };
    // Without an option the four printable cheques share form 210. An option that splits by bank
    // sends each covered bank to its own form and leaves out the banks it does not cover: under
    // InstChequesSuperCba only 3001 is printed. Neither a print by id nor mail mode may even ask
    // the question.
    const std::vector<Caso> casos = {
        {"por banco: MACRO al 210, CBA al 289, NACION al 288", "InstChequesMacroCbaNacion", 0, false, Dialogos::RespSi, true,
         {{210, {QStringLiteral("1001"), QStringLiteral("1002")}}, {289, {QStringLiteral("3001")}}, {288, {QStringLiteral("7001")}}}},
        {"sin opcion: todos al 210", nullptr, 0, false, Dialogos::RespSi, true,
         {{210, {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("3001"), QStringLiteral("7001")}}}},
        {"no imprime", "InstChequesMacroCbaNacion", 0, false, Dialogos::RespNo, true, {}},
        {"por id no se ofrecen", "InstChequesMacroCbaNacion", id, false, Dialogos::RespSi, false, {}},
        {"en modo correo no se ofrecen", "InstChequesMacroCbaNacion", 0, true, Dialogos::RespSi, false, {}},
        {"por banco: CBA al 210 (SUPER al 288)", "InstChequesSuperCba", 0, false, Dialogos::RespSi, true,
         {{210, {QStringLiteral("3001")}}}},
        {"por banco: MACRO al 289 (NACION al 210)", "InstChequesNacionMacro", 0, false, Dialogos::RespSi, true,
         {{210, {QStringLiteral("7001")}}, {289, {QStringLiteral("1001"), QStringLiteral("1002")}}}},
        {"directo por el banco de la primera cuenta", "InstChequesPorBancoDirecto", 0, false, Dialogos::RespSi, true,
         {{210, {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("3001"), QStringLiteral("7001")}}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Opciones::Limpiar();
        if (caso.opcion) Opciones::Activar(QLatin1String(caso.opcion));
        dialogos().Limpiar();
        dialogos().ResponderMensaje(caso.respuesta);
        GrabadorReportes::Guardia g;
        clsCajas c;
        ASSERT_TRUE(c.GetByKey(id));
        c.GetComprobante(caso.lngCajaId, false, caso.mail, false);
        EXPECT_EQ(dialogos().Textos().contains(QStringLiteral("Imprime Cheque/s?")), caso.pregunta);
        std::vector<std::pair<int, QStringList>> impresos;
        for (const PedidoReporte& p : g->Pedidos) {
            // Report 200 is the voucher itself. Anything else that was requested is collected, so
            // an unexpected report would also make the comparison fail.
            if (p.Numero == 200) continue;
            QStringList nros;
            Recordset f = p.Filas;
            for (f.MoveFirst(); !f.Eof(); f.MoveNext()) nros << f.Valor(QStringLiteral("Nrocheque")).toString();
            impresos.emplace_back(p.Numero, nros);
            // Only the direct option skips the preview. The option can be null, so an empty text
            // takes its place in the comparison.
            EXPECT_EQ(p.Preview, QLatin1String(caso.opcion ? caso.opcion : "") != QLatin1String("InstChequesPorBancoDirecto"));
        }
        EXPECT_EQ(impresos, caso.formularios);
    }
}

// One order is printed under different options, and each case supplies its own answers and its own
// checks. The data is arranged so that each source can be recognised: the second set of tables
// holds another document number and amount, and the short user name differs from the name in
// Usuarios.
TEST_P(ImpresionCajas, ElComprobanteSegunLaInstalacion) {
    const qint64 id = orden(Orden());
    const qint64 aplicacion = cuantos(QStringLiteral("SELECT AplicacionPagoId FROM MovCaja WHERE MovCajaId = ?"), {id});
    crearFila(QStringLiteral("AplicacionesPagoDetalle"), QStringLiteral("AplicacionPagoDetalleId"),
              {{QStringLiteral("AplicacionPagoId"), aplicacion}, {QStringLiteral("Nro"), 1}, {QStringLiteral("NroComprob"), QStringLiteral("A 0001-00000123")},
               {QStringLiteral("Debe"), 0}, {QStringLiteral("Haber"), 1000}});
    // El recibo alternativo de la segunda tesorería: el mismo id, con su propia aplicación.
    EjecutarDirecto(QStringLiteral("INSERT INTO MovCaja1 (MovCajaId, TipoComprobanteId, Prefijo, Nro, Fecha, ClienteId, AplicacionPagoId) "
                                   "VALUES (?, 1, 3, 45, ?, ?, 700)"),
                    {id, QDateTime(Hoy(), QTime(0, 0)), perez});
    // The number 700 links MovCaja1 with AplicacionesPago1 and its detail. It must be the same in
    // the three inserts for the alternative voucher to find its rows.
    EjecutarDirecto(QStringLiteral("INSERT INTO AplicacionesPago1 (AplicacionPagoId, Nro, ClienteId) VALUES (700, 1, ?)"), {perez});
    EjecutarDirecto(QStringLiteral("INSERT INTO AplicacionesPagoDetalle1 (AplicacionPagoId, Nro, NroComprob, Debe, Haber) "
                                   "VALUES (700, 1, 'B 0002-00000777', 50, 0)"));
    const qint64 usuario = EjecutarDirecto(QStringLiteral("INSERT INTO Usuarios (Nombre) VALUES ('CAJERO UNO')"), {}, BasesPrueba::Sistema);
    (void)usuario;
    // MAX(UsuarioId) picks the user inserted just above. Usuarios lives in the system database
    // while MovCaja does not, so the table name is built with Tabla to be reachable from this
    // statement.
    EjecutarDirecto(QStringLiteral("UPDATE MovCaja SET Usuario = 'cajero', UsuarioId = (SELECT MAX(UsuarioId) FROM %1) WHERE MovCajaId = ?")
                        .arg(Tabla(BasesPrueba::Sistema, QStringLiteral("Usuarios"))),
                    {id});
    struct Caso {
        const char* nombre;
        const char* opcion;
        bool pollos;
        std::function<void()> responder;
        std::function<void(const GrabadorReportes&)> controlar;
    };
    // Flattens the rows of the voucher to "Orden|NroComprob|Importe", with a dash when the Orden
    // column is not there. The amount is Haber minus Debe: 1000 and 0 print as 1000.00, while 0
    // and 50 print as -50.00.
    auto filas200 = [](const GrabadorReportes& g) {
        QStringList f;
        Recordset v = g.Pedidos.at(0).Filas;
        for (v.MoveFirst(); !v.Eof(); v.MoveNext())
            f << QStringLiteral("%1|%2|%3").arg(v.Indice(QStringLiteral("Orden")) >= 0 ? v.Valor(QStringLiteral("Orden")).toString() : QStringLiteral("-"),
                                                v.Valor(QStringLiteral("NroComprob")).toString(), Importe::Desde(v.Valor(QStringLiteral("Importe"))).Texto(2));
        v.MoveFirst();
        return f;
    };
    const std::vector<Caso> casos = {
        {"el comprobante de la segunda tesoreria", nullptr, true, {},
         [&](const GrabadorReportes& g) {
             EXPECT_EQ(filas200(g), QStringList{QStringLiteral("-|B 0002-00000777|-50.00")});
             EXPECT_EQ(g.Pedidos[0].Filas.Valor(QStringLiteral("Pollos")).toInt(), 1);
         }},
        {"original y duplicado", "InstComprobanteDuplicado", false, {},
         [&](const GrabadorReportes& g) {
             // The duplicate is made by repeating the rows in the same report, with Orden 1 for
             // the original and 2 for the second copy, and not by asking for two copies.
             EXPECT_EQ(filas200(g), (QStringList{QStringLiteral("1|A 0001-00000123|1000.00"), QStringLiteral("2|A 0001-00000123|1000.00")}));
             EXPECT_LT(g.Pedidos[0].Filas.Indice(QStringLiteral("Email")), 0);
         }},
        {"el usuario del comprobante", "InstUsuarioEnMovimiento", false, {},
         [](const GrabadorReportes& g) {
             EXPECT_EQ(g.Pedidos[0].Valor(QStringLiteral("lblUsuario1")).value_or(QVariant()).toString(), QStringLiteral("USUARIO:cajero"));
         }},
        {"el usuario que lo cargo", "InstUsuarioRealEnMovimiento", false, {},
         [](const GrabadorReportes& g) {
             EXPECT_EQ(g.Pedidos[0].Valor(QStringLiteral("lblUsuario")).value_or(QVariant()).toString(), QStringLiteral("CAJERO UNO"));
         }},
        {"nota de envio en tres copias", "InstNotaEnvioPago", false,
         [this] {
             dialogos().ResponderMensaje(Dialogos::RespSi);
             dialogos().ResponderEntrada(QStringLiteral("3"));
         },
         [this](const GrabadorReportes& g) {
             const PedidoReporte& p = g.Pedidos.back();
             EXPECT_EQ(p.Numero, 595);
             EXPECT_EQ(p.Copias, 3);
             EXPECT_EQ(p.Valor(QStringLiteral("LblFlete")).value_or(QVariant()).toString(), QStringLiteral("Flete en orígen - Retira en destino"));
             EXPECT_EQ(p.Filas.Valor(QStringLiteral("NroNotaEnvio")).toString(), QStringLiteral("00000045"));
             EXPECT_EQ(dialogos().Textos(), (QStringList{QStringLiteral("Imprime nota de envio de este pago?"), QStringLiteral("Ingrese la cantidad de copias")}));
         }},
        {"nota de envio con copias que no son numero", "InstNotaEnvioPago", false,
         [this] {
             dialogos().ResponderMensaje(Dialogos::RespSi);
             dialogos().ResponderEntrada(QStringLiteral("dos"));
         },
         [this](const GrabadorReportes& g) {
             // Se avisa y se vuelve a pedir; cancelada la segunda vez, no hay nota.
             EXPECT_NE(g.Pedidos.back().Numero, 595);
             EXPECT_TRUE(dialogos().Textos().contains(Formato::LeerEntero(QStringLiteral("dos")).Aviso(QStringLiteral("La cantidad de copias"))));
         }},
        {"nota de envio con copias con decimales y despues dos", "InstNotaEnvioPago", false,
         [this] {
             dialogos().ResponderMensaje(Dialogos::RespSi);
             dialogos().ResponderEntrada(QStringLiteral("1.5"));
             dialogos().ResponderEntrada(QStringLiteral("2x"));
             dialogos().ResponderEntrada(QStringLiteral(""));
         },
         [this](const GrabadorReportes& g) {
             // En blanco valen las 2 que el cuadro trae.
             EXPECT_EQ(g.Pedidos.back().Numero, 595);
             EXPECT_EQ(g.Pedidos.back().Copias, 2);
             EXPECT_TRUE(dialogos().Textos().contains(Formato::LeerEntero(QStringLiteral("1.5")).Aviso(QStringLiteral("La cantidad de copias"))));
             EXPECT_TRUE(dialogos().Textos().contains(Formato::LeerEntero(QStringLiteral("2x")).Aviso(QStringLiteral("La cantidad de copias"))));
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Opciones::Limpiar();
        if (caso.opcion) Opciones::Activar(QLatin1String(caso.opcion));
        // Gives the certificate a number beforehand, so each case starts from the same state.
        // Otherwise the first one to print would assign it and the later ones would find it
        // already stored.
        EjecutarDirecto(QStringLiteral("UPDATE RGCtaCte SET NroRetencion = 1"));
        dialogos().Limpiar();
        // Cases without dialogs leave this function empty, and calling an empty std::function
        // throws, so it has to be tested first.
        if (caso.responder) caso.responder();
        GrabadorReportes::Guardia g;
        clsCajas c;
        ASSERT_TRUE(c.GetByKey(id));
        c.GetComprobante(0, false, false, caso.pollos);
        ASSERT_FALSE(g->Pedidos.empty());
        EXPECT_EQ(g->Pedidos[0].Numero, 200);
        caso.controlar(*g);
    }
}

// Las copias y la salida del certificado de ganancias y de las minutas según la instalación, y los
// parámetros de caja de la imputación del comprobante.
TEST_P(ImpresionCajas, CopiasDelCertificadoYDeLasMinutasYCajaPorImputacion) {
    const qint64 id = orden(Orden());
    const qint64 minuta3 = crearComprobanteCaja(ComprobanteCajaPrueba(3).nro(7).asiento(13000007).fecha(Hoy()).renglon(caja, 10, 0).renglon(ventas, 0, 10));
    const qint64 minuta4 = crearComprobanteCaja(ComprobanteCajaPrueba(4).nro(8).asiento(13000008).fecha(Hoy()).renglon(caja, 10, 0).renglon(ventas, 0, 10));
    const qint64 otraCaja = crearCuenta(CuentaPrueba("01010109", "CAJA SUCURSAL").trabajaCon("EFE"));
    // Section 4 is tied to the order by the imputacionid set in the next statement. With
    // InstCajaPorImputacion, printing must leave this section's cash account in Parametros, which
    // is what that case reads back.
    EjecutarDirecto(QStringLiteral("INSERT INTO ParametrosCaja (SeccionId, Nombre, CajaEfectivo, CajaValoresADepositar) VALUES (4, 'SUCURSAL', ?, ?)"),
                    {otraCaja, otraCaja});
    EjecutarDirecto(QStringLiteral("UPDATE MovCaja SET imputacionid = 4 WHERE MovCajaId = ?"), {id});
    struct Salida {
        int numero;
        bool vista;
        int copias;
    };
    struct Caso {
        const char* nombre;
        const char* opcion;
        qint64 comprobante;
        Salida salida;   // la del certificado (203) o de la minuta (205)
        std::function<void(const GrabadorReportes&)> controlar;
    };
    // Returns a pointer into the recorder's own list, or null when the report was not requested,
    // so it may only be used while the recorder is alive.
    auto del = [](const GrabadorReportes& g, int numero) -> const PedidoReporte* {
        for (const PedidoReporte& p : g.Pedidos)
            if (p.Numero == numero) return &p;
        return nullptr;
    };
    // The options do not reach both kinds of minute equally: InstMinutaDosCopias applies to types
    // 3 and 4, but InstMinutaUnaCopia changes only type 3 and leaves type 4 in preview. For the
    // certificate, InstCertificadoMontoOrden prints a base of 4,000.00 and an order amount of
    // 1,000.00, which add up to the 5,000.00 shown as the base without it.
    const std::vector<Caso> casos = {
        {"certificado: dos copias a la vista", nullptr, id, {203, true, 2},
         [&](const GrabadorReportes& g) {
             EXPECT_EQ(del(g, 203)->Valor(QStringLiteral("FLdMontoBase")).value_or(QVariant()).toString(), QStringLiteral("5,000.00"));
             EXPECT_FALSE(del(g, 203)->Valor(QStringLiteral("FLdMontoOP")).has_value());
         }},
        {"certificado: una copia a la vista", "InstCertificadoUnaCopia", id, {203, true, 1}, {}},
        {"certificado: una copia a la impresora", "InstCertificadoImpresionDirecta", id, {203, false, 1}, {}},
        {"certificado: la base, el monto y el número de la orden", "InstCertificadoMontoOrden", id, {203, true, 2},
         [&](const GrabadorReportes& g) {
             const PedidoReporte& p = *del(g, 203);
             EXPECT_EQ(p.Valor(QStringLiteral("FLdMontoBase")).value_or(QVariant()).toString(), QStringLiteral("4,000.00"));
             EXPECT_EQ(p.Valor(QStringLiteral("FLdMontoOP")).value_or(QVariant()).toString(), QStringLiteral("1,000.00"));
             EXPECT_EQ(p.Valor(QStringLiteral("Field36_203")).value_or(QVariant()).toString(), QStringLiteral("OP 3-45"));
         }},
        {"caja por imputación: los parámetros de caja de la sección del comprobante", "InstCajaPorImputacion", id, {203, true, 2},
         [&](const GrabadorReportes&) {
             EXPECT_EQ(ValorConsulta("SELECT CajaEfectivo FROM Parametros").toLongLong(), otraCaja);
         }},
        {"minuta: a la vista", nullptr, minuta3, {205, true, 1}, {}},
        {"minuta: dos copias a la impresora", "InstMinutaDosCopias", minuta3, {205, false, 2}, {}},
        {"minuta: una copia a la impresora", "InstMinutaUnaCopia", minuta3, {205, false, 1}, {}},
        {"minuta del mes anterior: dos copias a la impresora", "InstMinutaDosCopias", minuta4, {205, false, 2}, {}},
        {"minuta del mes anterior: su copia a la vista", "InstMinutaUnaCopia", minuta4, {205, true, 1}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Opciones::Limpiar();
        if (caso.opcion) Opciones::Activar(QLatin1String(caso.opcion));
        EjecutarDirecto(QStringLiteral("UPDATE RGCtaCte SET NroRetencion = 1"));
        dialogos().Limpiar();
        GrabadorReportes::Guardia g;
        clsCajas c;
        ASSERT_TRUE(c.GetByKey(caso.comprobante));
        c.GetComprobante(0, false, false, false);
        const PedidoReporte* p = del(*g, caso.salida.numero);
        // The pointer is dereferenced right below, so a missing report has to stop the test here;
        // the message lists what was requested instead.
        ASSERT_NE(p, nullptr) << Numeros(*g).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(p->Preview, caso.salida.vista);
        EXPECT_EQ(p->Copias, caso.salida.copias);
        if (caso.controlar) caso.controlar(*g);
    }
}

TEST_P(ImpresionCajas, ElCertificadoDeIngresosBrutosLlevaElImporteEnLetras) {
    // The voucher balances at 1,000: 120 withheld in the rib account plus 880 from the bank. The
    // 120 is the figure that must appear both in the rows and in words, with the trailing space
    // included.
    const qint64 id = crearComprobanteCaja(ComprobanteCajaPrueba(1).prefijo(3).nro(45).asiento(12000045).fecha(Hoy()).cliente(perez)
                                               .renglon(deudores, 1000, 0, QVariant(), QString(), perez).renglon(rib, 0, 120).renglon(banco, 0, 880));
    struct Caso {
        const char* nombre;
        qint64 lngCajaId;
        bool mail;
        QString llamada;
    };
    const std::vector<Caso> casos = {{"nuevo", 0, false, QStringLiteral("ShowReportRS")},
                                     {"por id", id, false, QStringLiteral("ShowReportRS")},
                                     {"en modo correo", 0, true, QStringLiteral("ExportReport")}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        GrabadorReportes::Guardia g;
        clsCajas c;
        ASSERT_TRUE(c.GetByKey(id));
        c.GetComprobante(caso.lngCajaId, false, caso.mail, false);
        // Searched by number because other reports come out in the same print and the position of
        // this one is not part of the check.
        const auto p = std::find_if(g->Pedidos.begin(), g->Pedidos.end(), [](const PedidoReporte& x) { return x.Numero == 204; });
        ASSERT_NE(p, g->Pedidos.end());
        EXPECT_EQ(p->Llamada, caso.llamada);
        EXPECT_EQ(p->Valor(QStringLiteral("fldImporteLetras")).value_or(QVariant()).toString(), QStringLiteral("CIENTO VEINTE "));
        EXPECT_EQ(Importe::Desde(p->Filas.Valor(QStringLiteral("Haber"))), Importe(120));
        EXPECT_EQ(p->Filas.Valor(QStringLiteral("Numero")).toLongLong(), 45);
        if (caso.mail) {
            EXPECT_EQ(p->Archivo, basGeneral::RutaLocal(QStringLiteral("1-3-45-RIB.pdf")));
        } else {
            EXPECT_TRUE(p->Preview);
        }
    }
}

TEST_P(ImpresionCajas, LasColumnasDeCadaMinuta) {
    Opciones::Activar(QStringLiteral("InstMinutaFechasCtaCteIVA"));
    // Created once, before the loop, and both cases expect its date of 12 March, so this row has
    // to survive the call to Limpiar. The current account row is created again inside the loop,
    // after that call.
    crearFila(QStringLiteral("IVA"), QStringLiteral("IvaId"),
              {{QStringLiteral("ClienteId"), perez}, {QStringLiteral("NroAsiento"), 13000007},
               {QStringLiteral("Fecha"), QDateTime(QDate(2024, 3, 12), QTime(0, 0))}});
    struct Caso {
        int tipo;
        QString titulo;
        // Columns that must be present and columns that must be absent. The two kinds of minute
        // share a report number but not the same set of columns, so each list is checked against
        // the other kind as well.
        QStringList con, sin;
    };
    const std::vector<Caso> casos = {
        {3, QStringLiteral("MINUTA CONTABLE"), {QStringLiteral("NroRec"), QStringLiteral("clientedesde"), QStringLiteral("movcajadetalleid")},
         {QStringLiteral("cuit")}},
        {4, QStringLiteral("MINUTA CONTABLE MES ANTERIOR"), {QStringLiteral("cuit")},
         {QStringLiteral("NroRec"), QStringLiteral("clientedesde"), QStringLiteral("movcajadetalleid")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        Limpiar();
        crearRenglonCtaCte(RenglonCtaCtePrueba(perez).fecha(QDate(2024, 3, 10)).asiento(13000007));
        const qint64 id = crearComprobanteCaja(ComprobanteCajaPrueba(caso.tipo).prefijo(2).nro(7).asiento(13000007).fecha(Hoy()).cliente(perez)
                                                   .renglon(deudores, 10, 0, QVariant(), QStringLiteral("CARGO"), perez).renglon(ventas, 0, 10));
        GrabadorReportes::Guardia g;
        clsCajas().GetComprobante(id, false, false, false);
        ASSERT_EQ(Numeros(*g), QStringList{QStringLiteral("ShowReportRS 205")});
        Recordset m = g->Pedidos[0].Filas;
        // The voucher has two lines and must give two rows: bringing in the dates from CtaCte and
        // IVA through the entry number must not multiply them.
        EXPECT_EQ(m.RecordCount(), 2);
        EXPECT_EQ(m.Valor(QStringLiteral("Tipo")).toString(), caso.titulo);
        EXPECT_EQ(m.Valor(QStringLiteral("NroRecibo")).toString(), QStringLiteral("00000007"));
        // Both dates differ from each other and are set apart from the voucher's own, so a column
        // filled from the wrong table would be noticed.
        EXPECT_EQ(m.Fields(QStringLiteral("CCFecha")).toDate(), QDate(2024, 3, 10));
        EXPECT_EQ(m.Fields(QStringLiteral("IVAFecha")).toDate(), QDate(2024, 3, 12));
        for (const QString& c : caso.con) EXPECT_GE(m.Indice(c), 0) << c.toStdString();
        for (const QString& c : caso.sin) EXPECT_LT(m.Indice(c), 0) << c.toStdString();
        EXPECT_EQ(g->Pedidos[0].Valor(QStringLiteral("fldNoValido")).value_or(QVariant()).toString(), NoValidoPrueba);
    }
}

} // namespace

// The TEST_P bodies above do not run by themselves; they need this instantiation to receive their
// parameter.
ERP_INSTANCIAR_MOTORES(ImpresionCajas);
