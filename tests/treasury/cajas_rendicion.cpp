// Rendición de sucursales: la sucursal escribe sus movimientos sin rendir en los archivos de
// intercambio y los marca; la casa central los lee una vez, con claves nuevas.
#include "cajas_prueba.h"
#include "treasury/RendicionArchivos.h"
#include "core/ayudas/Progreso.h"
#include "core/sesion/basGeneral.h"
#include <QDir>
#include <QFile>
#include <functional>
#include <random>

using namespace basConexiones;
namespace RA = RendicionArchivos;

namespace {

class PruebaRendicion : public PruebaCajas {
protected:
    void SetUp() override {
        PruebaCajas::SetUp();
        cierre = carpeta() + QStringLiteral("/cierre");
        QDir().mkpath(cierre);
        FijarInstalacion("RendicionCarpetaCierre", cierre);
        FijarInstalacion("RendicionCarpetaSucursal02", cierre);
        FijarInstalacion("RendicionCarpetaCentro70", cierre);
        numeroRendicion(2000015);
        perez = crearCliente(ClientePrueba("PEREZ JUAN"));
    }
    void TearDown() override {
        RA::FijarEnganchePrueba({});
        Progreso::Guionar(nullptr);
        PruebaCajas::TearDown();
    }
    static void numeroRendicion(qint64 n, qint64 prefijo = 12000000, qint64 minuta = 13000000) {
        EjecutarDirecto("UPDATE Parametros SET CajaRendicion = ?, CajaPrefijoAsiento = ?, MinutaPrefijoAsiento = ?", {n, prefijo, minuta});
        Sistema().AbrirRs();
    }
    QString archivo(const QString& nombre) const { return cierre + QLatin1Char('/') + nombre; }
    QStringList lineas(const QString& nombre) const {
        QString t = QString::fromLatin1(ContenidoArchivo(archivo(nombre)));
        t.chop(2);
        return t.split(QStringLiteral("\r\n"));
    }
    QStringList archivosEscritos() const { return QDir(cierre).entryList(QDir::Files, QDir::Name); }
    void reemplazar(const QString& nombre, const QByteArray& bytes) const {
        QFile f(archivo(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    /// La sucursal: un recibo y una orden de pago grabados como los graba la ventana, un cheque recibido
    /// con el recibo y otro suelto en cartera, y la cuenta corriente del asiento del recibo.
    void sucursal() {
        recibo = grabarComprobanteCaja(ComprobanteCajaPrueba(2).cliente(perez).cuenta(deudores).nota("Cuota\tmarzo")
                                           .renglon(caja, Importe::DesdeTexto("1500.5"), 0)
                                           .renglon(deudores, 0, Importe::DesdeTexto("1500.5"), QVariant(), QString::fromUtf8("Cuota ñandú\tmarzo"), perez));
        orden = grabarComprobanteCaja(ComprobanteCajaPrueba(1).cliente(perez).cuenta(deudores)
                                          .renglon(deudores, 80, 0, QVariant(), "ANTICIPO", perez).renglon(banco, 0, 80));
        ASSERT_GT(recibo, 0);
        ASSERT_GT(orden, 0);
        asientoRecibo = ValorConsulta("SELECT AsientoId FROM MovCaja WHERE MovCajaId = ?", {recibo}).toLongLong();
        crearFila("CarteraCheques", "CarteraChequeId",
                  {{"Nro", 1}, {"MovCajaId", recibo}, {"Clienteid", perez}, {"FECHA", QDateTime(Hoy(), QTime(0, 0))},
                   {"CarteraChequeEstadoId", 1}, {"BancoId", "011"}, {"NroCheque", "A-77"}, {"Importe", 300}, {"ZonaId", 5},
                   {"FVto", QDateTime(QDate(2024, 4, 10), QTime(0, 0))}, {"borrado", false}});
        suelto = crearFila("CarteraCheques", "CarteraChequeId", {{"Nro", 2}, {"CarteraChequeEstadoId", 1}, {"Importe", 10}});
        crearRenglonCtaCte(RenglonCtaCtePrueba(perez).asiento(asientoRecibo).tipo(2).credito().importe(Importe::DesdeTexto("1500.5")));
    }
    /// Deja la base como una casa central vacía (sin lo de la sucursal).
    static void vaciar() {
        for (const char* t : {"MovCaja", "MovCajaDetalle", "Asientos", "CarteraCheques", "CtaCte", "IVA"})
            EjecutarDirecto(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    }
    qint64 importar(qint64 n, QDate fecha = QDate(2024, 3, 15)) {
        clsCajas c;
        return c.ImportarRendicion(n, fecha) ? 1 : 0;
    }
    qint64 importarCentro(qint64 n) {
        clsCajas c;
        QDate fecha;
        return c.ImportarRendicionCentro(n, fecha) ? 1 : 0;
    }
    static QString cuenta(const QString& sql, const QVariantList& v = {}) { return ValorConsulta(sql, v).toString(); }

    QString cierre;
    qint64 perez = 0, recibo = 0, orden = 0, asientoRecibo = 0, suelto = 0;
};

// ---------------------------------------------------------------- formato

TEST_P(PruebaRendicion, ValoresRenglonesYBloques) {
    // Escritura de valores.
    EXPECT_EQ(RA::Valor(QVariant(), Ado::adVarWChar), "");
    EXPECT_EQ(RA::Valor(QVariant(QMetaType(QMetaType::QDateTime)), Ado::adDBTimeStamp), "0");
    EXPECT_EQ(RA::Valor(QVariant(QMetaType(QMetaType::LongLong)), Ado::adInteger), "0");
    EXPECT_EQ(RA::Valor(QVariant::fromValue(Importe::DesdeTexto("1500.5")), Ado::adNumeric), "1500.5");
    EXPECT_EQ(RA::Valor(QVariant::fromValue(Importe(12)), Ado::adNumeric), "12");
    EXPECT_EQ(RA::Valor(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), Ado::adDBTimeStamp), "05/03/2024 14:07:09");
    EXPECT_EQ(RA::Valor(QDateTime(QDate(2024, 3, 5), QTime(0, 0)), Ado::adDBTimeStamp), "05/03/2024");
    EXPECT_EQ(RA::Valor(true, Ado::adBoolean), "Verdadero");
    EXPECT_EQ(RA::Valor(false, Ado::adBoolean), "Falso");

    // Lectura de campos: lógicos por la regla común y la de los cheques, fechas "0".
    RA::Lector l(QStringLiteral("X.txt"), QByteArray());
    InfoCampo logico{QStringLiteral("borrado"), Ado::adBoolean};
    InfoCampo fecha{QStringLiteral("Fvto"), Ado::adDBTimeStamp};
    InfoCampo numero{QStringLiteral("Debe"), Ado::adNumeric};
    struct Caso {
        const char* campo;
        bool comun, cheque;
    };
    for (const Caso& c : {Caso{"Verdadero", true, true}, Caso{"True", true, true}, Caso{"Falso", false, false}, Caso{"False", false, false},
                          Caso{"0", false, false}, Caso{"7", true, true}, Caso{"abc", false, true}}) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(l.Convertir(QString::fromLatin1(c.campo), logico).toBool(), c.comun);
        EXPECT_EQ(l.Convertir(QString::fromLatin1(c.campo), logico, RA::Regla::LogicoCheque).toBool(), c.cheque);
    }
    EXPECT_TRUE(l.Convertir("0", fecha).isNull());
    EXPECT_EQ(l.Convertir("05/03/2024 14:07:09", fecha).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(l.Convertir("1500.555", numero, RA::Regla::Redondeo2).value<Importe>(), Importe::DesdeTexto("1500.56"));
    EXPECT_NE(NumeroDeError([&] { l.Convertir("12a", numero); }), 0);
    EXPECT_NE(NumeroDeError([&] { l.Convertir("31/02/2024", fecha); }), 0);

    // Un texto con un salto de línea escrito tal cual: la fila sigue en la línea siguiente y se une
    // sin el salto; una línea de un solo campo cierra los cheques; una fila corta es un error.
    RA::Lector mov(QStringLiteral("MovCaja5.txt"), RenglonesCrLf({"1\ta\tprimera", "segunda\tb\tc", "2\tx\ty\tz"}));
    QStringList campos;
    ASSERT_EQ(mov.Leer(5, RA::Tabla::MovCaja, RA::Disposicion::Tablas, campos), RA::Lector::Resultado::Fila);
    EXPECT_EQ(campos, (QStringList{"1", "a", "primerasegunda", "b", "c"}));
    ASSERT_EQ(mov.Leer(5, RA::Tabla::MovCaja, RA::Disposicion::Tablas, campos), RA::Lector::Resultado::Fila);
    EXPECT_EQ(mov.Leer(5, RA::Tabla::MovCaja, RA::Disposicion::Tablas, campos), RA::Lector::Resultado::Fin);
    RA::Lector corta(QStringLiteral("Asientos5.txt"), RenglonesCrLf({"1\ta\tb\tc\td", "1\ta"}));
    ASSERT_EQ(corta.Leer(6, RA::Tabla::Asientos, RA::Disposicion::Tablas, campos), RA::Lector::Resultado::Fila);
    QString texto;
    EXPECT_NE(NumeroDeError([&] { corta.Leer(6, RA::Tabla::Asientos, RA::Disposicion::Tablas, campos); }, nullptr, &texto), 0);
    EXPECT_EQ(texto, "Archivo Asientos5.txt, línea 2: faltan columnas");
    RA::Lector che(QStringLiteral("Cheques5.txt"), RenglonesCrLf({"1\ta\tb", "0", "2\ta\tb"}));
    ASSERT_EQ(che.Leer(3, RA::Tabla::CarteraCheques, RA::Disposicion::Tablas, campos, {}, true), RA::Lector::Resultado::Fila);
    EXPECT_EQ(che.Leer(3, RA::Tabla::CarteraCheques, RA::Disposicion::Tablas, campos, {}, true), RA::Lector::Resultado::FinCheques);
    // Una marca es una línea igual a su nombre: "IVA" dentro de un texto no corta nada.
    RA::Lector sec(QStringLiteral("Rendicion5.txt"), RenglonesCrLf({"1\tPAGO IVA\tb", "IVA"}));
    ASSERT_EQ(sec.Leer(3, RA::Tabla::CarteraCheques, RA::Disposicion::Secciones, campos, RA::Marcas(), true), RA::Lector::Resultado::Fila);
    EXPECT_EQ(sec.Leer(3, RA::Tabla::CarteraCheques, RA::Disposicion::Secciones, campos, RA::Marcas(), true), RA::Lector::Resultado::Marca);

    // Una fila sigue en la línea siguiente mientras le falten más campos que las columnas que la tabla
    // deja afuera (de 10 columnas): a la cuenta corriente del juego de archivos no le puede faltar
    // ninguno; a los renglones de asiento, dos en el juego de archivos y siete en el archivo por secciones.
    struct CasoCorte {
        const char* archivo;
        RA::Tabla tabla;
        RA::Disposicion d;
        int campos;   // los que alcanzan para una fila
    };
    for (const CasoCorte& k : {CasoCorte{"CtaCte5.txt", RA::Tabla::CtaCte, RA::Disposicion::Tablas, 10},
                               CasoCorte{"Asientos5.txt", RA::Tabla::Asientos, RA::Disposicion::Tablas, 8},
                               CasoCorte{"Rendicion5.txt", RA::Tabla::Asientos, RA::Disposicion::Secciones, 3}}) {
        SCOPED_TRACE(k.archivo);
        QStringList entera, corta;
        for (int i = 0; i < k.campos; ++i) entera << QString::number(i);
        corta = entera.mid(0, k.campos - 1);
        RA::Lector l(QString::fromLatin1(k.archivo),
                     RenglonesCrLf({entera.join(QLatin1Char('\t')), corta.join(QLatin1Char('\t')), "x\t" + QString::number(k.campos - 1)}));
        ASSERT_EQ(l.Leer(10, k.tabla, k.d, campos), RA::Lector::Resultado::Fila);
        EXPECT_EQ(campos, entera);
        ASSERT_EQ(l.Leer(10, k.tabla, k.d, campos), RA::Lector::Resultado::Fila);
        EXPECT_EQ(campos.size(), k.campos);
        EXPECT_EQ(campos.value(k.campos - 2), QString::number(k.campos - 2) + "x") << "un campo menos: sigue en la línea siguiente";
        EXPECT_EQ(l.Leer(10, k.tabla, k.d, campos), RA::Lector::Resultado::Fin);
    }

    // Bloques de números: sucursal, ZonaId y carpeta.
    FijarInstalacion("RendicionCarpetaSucursal07", "/tmp/suc07");
    FijarInstalacion("RendicionCarpetaCentro70", "/tmp/centro70");
    FijarInstalacion("RendicionCarpetaLocalSucursal", "Norte");
    Opciones::Activar("RendicionLocalSucursal");
    const QString datos = basGeneral::RutaLocal(QString());
    struct Bloque {
        qint64 n;
        const char* sucursal;
        const char* zona;
        QString tablas, secciones;
    };
    for (const Bloque& b : {Bloque{2000015, "02", "02", cierre, datos}, Bloque{70000003, "07", "", "/tmp/suc07", "/tmp/centro70"},
                            Bloque{7012345, "07", "07", "/tmp/suc07", "/tmp/centro70"},
                            Bloque{12000001, "", "", basGeneral::RutaLocal("c:\\Importar\\Norte\\Caja y Bancos\\Rend12000001"), datos},
                            Bloque{5000001, "", "", datos, datos}}) {
        SCOPED_TRACE(b.n);
        EXPECT_EQ(RA::CodigoSucursal(b.n), QLatin1String(b.sucursal));
        EXPECT_EQ(RA::ZonaId(b.n), QLatin1String(b.zona));
        EXPECT_EQ(RA::CarpetaTablas(b.n), b.tablas);
        EXPECT_EQ(RA::CarpetaSecciones(b.n), b.secciones);
    }
}


// ---------------------------------------------------------------- exportación

TEST_P(PruebaRendicion, ElJuegoDeArchivosLlevaLoPendienteYLoMarca) {
    sucursal();
    // Un movimiento grabado entre la escritura y la marca no estaba en los archivos: queda pendiente.
    qint64 tardio = 0;
    RA::FijarEnganchePrueba([&] {
        tardio = crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(90).asiento(12000009).fecha(Hoy()).renglon(caja, 5, 0).renglon(ventas, 0, 5));
    });
    clsCajas c;
    ASSERT_TRUE(c.ExportarRendicion());
    EXPECT_EQ(c.informeRendicion.numero, 2000015);
    EXPECT_EQ(c.informeRendicion.movimientos, 2);
    // Lo que el renglón no puede llevar tal cual (los tabuladores) cambió: dicho campo por campo.
    EXPECT_EQ(c.informeRendicion.camposCambiados, 5);
    // Cada fila nombrada como la conoce el usuario: su asiento, su fecha y qué es.
    EXPECT_EQ(c.informeRendicion.filasCambiadas,
              (QStringList{"Asiento 12000001 del 15/03/2024, comprobante de caja: Nota",
                           "Asiento 12000001 del 15/03/2024, renglón 2 del comprobante de caja: Detalle",
                           "Asiento 12000001 del 15/03/2024, renglón 1: NotaExplicativa",
                           "Asiento 12000001 del 15/03/2024, renglón 2: Concepto, NotaExplicativa"}));
    EXPECT_EQ(archivosEscritos(), (QStringList{"Asientos2000015.txt", "Cheques2000015.txt", "CtaCte2000015.txt", "IVA2000015.txt",
                                               "MovCaja2000015.txt", "MovCajaDetalle2000015.txt"}));
    // Bytes: tabuladores, CR LF, "ñ" en 1252; Rendicion y FechaRendicion en sus columnas; el tabulador de
    // un texto es un blanco; los dos renglones del asiento del recibo una sola vez.
    EXPECT_EQ(ContenidoArchivo(archivo("MovCaja2000015.txt")),
              RenglonesCrLf({"1\t2\t1\t1\t1\t12000001\t15/03/2024\t15/03/2024\t1\t\t3\t1500.5\t1500.5\tCuota marzo\t2000015\t0\t0\t0\t0\t0\t\t\tFalso\t0\t15/03/2024",
                             "2\t1\t1\t1\t2\t12000002\t15/03/2024\t15/03/2024\t1\t\t3\t80\t80\t\t2000015\t0\t0\t0\t0\t0\t\t\tFalso\t0\t15/03/2024"}));
    EXPECT_EQ(ContenidoArchivo(archivo("MovCajaDetalle2000015.txt")),
              RenglonesCrLf({"1\t1\t1\t1\t0\t\t1500.5\t0\t0\t0\t0\t\t\t0\t1\t0\t1\t0\t0\t",
                             QString::fromUtf8("2\t1\t2\t3\t0\tCuota ñandú marzo\t0\t1500.5\t0\t0\t0\t\t\t1\t2\t0\t1\t0\t0\t"),
                             "3\t2\t1\t3\t0\tANTICIPO\t80\t0\t0\t0\t0\t\t\t1\t3\t0\t1\t0\t0\t",
                             "4\t2\t2\t2\t0\t\t0\t80\t0\t0\t0\t\t\t0\t4\t0\t1\t0\t0\t"}));
    EXPECT_EQ(ContenidoArchivo(archivo("Asientos2000015.txt")),
              RenglonesCrLf({"1\t1\t01010101\tREC 0001-00000001-\tCuota marzo\t1500.5\t0\t12000001\t15/03/2024\t1\t0\t0\t0\t0\t0\t0\t0\t0",
                             QString::fromUtf8("2\t3\t01010201\tREC 0001-00000001-Cuota ñandú marzo\tCuota marzo\t0\t1500.5\t12000001\t15/03/2024\t1\t0\t0\t0\t0\t0\t0\t0\t0"),
                             "3\t3\t01010201\tOP  0001-00000001-ANTICIPO\t\t80\t0\t12000002\t15/03/2024\t1\t0\t0\t0\t0\t0\t0\t0\t0",
                             "4\t2\t01010102\tOP  0001-00000001-\t\t0\t80\t12000002\t15/03/2024\t1\t0\t0\t0\t0\t0\t0\t0\t0"}));
    EXPECT_EQ(ContenidoArchivo(archivo("Cheques2000015.txt")),
              RenglonesCrLf({"1\t1\t1\t1\t15/03/2024\t1\t0\t011\t\tA-77\t0\t10/04/2024\t300\t\t\t5\t0\t0\t0\t0\t0\tFalso"}));
    EXPECT_EQ(ContenidoArchivo(archivo("CtaCte2000015.txt")),
              RenglonesCrLf({"1\t1\t01/01/2024\t12000001\t2\t1500.5\t0\t0\t0\t31/01/2024\t0\t\t0\t0\t\t1500.5\t0\t0\t0\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t0"}));
    EXPECT_EQ(ContenidoArchivo(archivo("IVA2000015.txt")), QByteArray());

    // Marcados solo los escritos; todos los cheques en cartera pasan a 9; los contadores avanzan.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCaja WHERE Rendicion = 2000015"), "2");
    EXPECT_TRUE(ValorConsulta("SELECT Rendicion FROM MovCaja WHERE MovCajaId = ?", {tardio}).isNull());
    EXPECT_EQ(ValorConsulta("SELECT FechaRendicion FROM MovCaja WHERE MovCajaId = ?", {recibo}).toDateTime().date(), Hoy());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CarteraCheques WHERE CarteraChequeEstadoId = 9"), "2");
    EXPECT_EQ(cuenta("SELECT CajaRendicion FROM Parametros"), "2000016");
    EXPECT_EQ(cuenta("SELECT CajaPrefijoAsiento FROM Parametros"), "12000001");
    EXPECT_EQ(cuenta("SELECT MinutaPrefijoAsiento FROM Parametros"), "13000000");
    EXPECT_EQ(ValorConsulta("SELECT CajaFechaRendicion FROM Parametros").toDateTime().date(), Hoy());
    EXPECT_EQ(clsCajas::GetNroRendicion(), 2000016);
}

TEST_P(PruebaRendicion, SinPendientesCongeladaOFallidaNoDejaNada) {
    // Sin movimientos pendientes: el aviso y ningún archivo.
    clsCajas c;
    EXPECT_FALSE(c.ExportarRendicion());
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No hay movimientos pendientes de rendir"));
    EXPECT_FALSE(c.ExportarRendicionCentro());
    EXPECT_TRUE(archivosEscritos().isEmpty());

    sucursal();
    // Una falla al marcar: ni archivos ni marcas ni contadores.
    rechazarEnBase("UPDATE", "MovCaja", "NEW.Rendicion IS NOT NULL");
    EXPECT_NE(NumeroDeError([&] { c.ExportarRendicion(); }), 0);
    EXPECT_TRUE(archivosEscritos().isEmpty());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCaja WHERE Rendicion IS NULL"), "2");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CarteraCheques WHERE CarteraChequeEstadoId = 1"), "2");
    EXPECT_EQ(cuenta("SELECT CajaRendicion FROM Parametros"), "2000015");
}

TEST_P(PruebaRendicion, ElNumeroCongeladoNoMueveLosContadores) {
    sucursal();
    numeroRendicion(RA::NumeroCongelado);
    clsCajas c;
    ASSERT_TRUE(c.ExportarRendicion());
    EXPECT_TRUE(QFile::exists(archivo("MovCaja99999999.txt")));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCaja WHERE Rendicion = 99999999"), "2");
    EXPECT_EQ(cuenta("SELECT CajaRendicion FROM Parametros"), "99999999");
    EXPECT_EQ(cuenta("SELECT CajaPrefijoAsiento FROM Parametros"), "12000000");
    EXPECT_TRUE(ValorConsulta("SELECT CajaFechaRendicion FROM Parametros").isNull());
}

TEST_P(PruebaRendicion, CancelarNoEscribeNiMarca) {
    sucursal();
    Progreso::Guion guion;
    guion.cancelarEnPaso = 3;
    Progreso::Guionar(&guion);
    clsCajas c;
    EXPECT_FALSE(Progreso::Correr("Rendición", [&](Progreso& p) { c.ExportarRendicion(&p); }));
    EXPECT_TRUE(archivosEscritos().isEmpty());
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCaja WHERE Rendicion IS NULL"), "2");
    EXPECT_EQ(cuenta("SELECT CajaRendicion FROM Parametros"), "2000015");
}

TEST_P(PruebaRendicion, ElArchivoPorSeccionesLlevaSusSieteSecciones) {
    sucursal();
    numeroRendicion(70000003, 21, 5);
    // El cheque suelto sale con la orden de pago, que tiene un renglón en la cuenta de cheques.
    FijarInstalacion("RendicionCentroCuentaCheques", QString::number(banco));
    EjecutarDirecto("UPDATE CarteraCheques SET MovCajaIdEgreso = ? WHERE CarteraChequeId = ?", {orden, suelto});
    // La cuenta corriente cancelada por el recibo.
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).asiento(11000004).importe(700).columna("MovCajaId", recibo));
    clsCajas c;
    ASSERT_TRUE(c.ExportarRendicionCentro());
    EXPECT_EQ(archivosEscritos(), QStringList{"Rendicion70000003.txt"});
    const QStringList l = lineas("Rendicion70000003.txt");
    QStringList marcas;
    for (const QString& x : l)
        if (!x.contains(QLatin1Char('\t'))) marcas << x;
    EXPECT_EQ(marcas, RA::Marcas());
    auto seccion = [&](const QString& m) {
        const qsizetype i = l.indexOf(m);
        qsizetype j = i + 1;
        while (j < l.size() && l[j].contains(QLatin1Char('\t'))) ++j;
        return l.mid(i + 1, j - i - 1);
    };
    EXPECT_EQ(seccion("MOVCAJA").size(), 2);
    EXPECT_EQ(seccion("ASIENTOS").size(), 4);
    EXPECT_EQ(seccion("MOVCAJADETALLE").size(), 4);
    ASSERT_EQ(seccion("CARTERACHEQUES").size(), 1);   // una vez, aunque la orden tenga más renglones
    EXPECT_TRUE(seccion("CARTERACHEQUES")[0].startsWith(QString::number(suelto) + "\t2\t"));
    EXPECT_EQ(seccion("IVA").size(), 0);
    EXPECT_EQ(seccion("CTACTE").size(), 1);
    ASSERT_EQ(seccion("CTACTECANCELA").size(), 1);
    EXPECT_TRUE(seccion("CTACTECANCELA")[0].contains("\t11000004\t"));
    // Los cheques no cambian; los contadores: 21 -> 22 y la minuta 23.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CarteraCheques WHERE CarteraChequeEstadoId = 1"), "2");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCaja WHERE Rendicion = 70000003"), "2");
    EXPECT_EQ(cuenta("SELECT CajaRendicion FROM Parametros"), "70000004");
    EXPECT_EQ(cuenta("SELECT CajaPrefijoAsiento FROM Parametros"), "22");
    EXPECT_EQ(cuenta("SELECT MinutaPrefijoAsiento FROM Parametros"), "23");
    EXPECT_TRUE(ValorConsulta("SELECT CajaFechaRendicion FROM Parametros").isNull());
}

// ---------------------------------------------------------------- importación del juego de archivos

TEST_P(PruebaRendicion, LaCasaCentralLeeElJuegoUnaVezConClavesNuevas) {
    sucursal();
    clsCajas c;
    ASSERT_TRUE(c.ExportarRendicion());
    vaciar();
    // La casa central ya tenía otras filas: las claves nuevas no son las de la sucursal.
    crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(500).asiento(10).fecha(Hoy()).rendicion(1).renglon(caja, 1, 0).renglon(ventas, 0, 1));
    crearRenglon(RenglonPrueba(caja, QDate(2024, 3, 1), 10).debe(1));
    numeroRendicion(1, 10);
    const qint64 antes = ValorConsulta("SELECT MAX(MovCajaId) FROM MovCaja").toLongLong();
    dialogos().Limpiar();
    ASSERT_EQ(importar(2000015), 1) << dialogos().Textos().join(" | ").toStdString();
    // Movimientos re-numerados, con la fecha de la rendición y el asiento de la casa central.
    EXPECT_EQ(FilasTexto(GetRs("SELECT MovCajaId, AsientoId, Rendicion, Fecha, Nota, Debe FROM MovCaja WHERE MovCajaId > ? ORDER BY MovCajaId", {antes}),
                         {"MovCajaId", "AsientoId", "Rendicion", "Fecha", "Nota", "Debe:N"}),
              (QStringList{QStringLiteral("%1|10|2000015|15/03/2024|Cuota marzo|1500.50").arg(antes + 1),
                           QStringLiteral("%1|10|2000015|15/03/2024||80.00").arg(antes + 2)}));
    // Cada renglón apunta a su movimiento nuevo y a su renglón de asiento nuevo.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCajaDetalle d INNER JOIN MovCaja m ON m.MovCajaId = d.MovCajaId "
                     "INNER JOIN Asientos a ON a.AsientoId = d.AsientoId WHERE m.Rendicion = 2000015 AND a.NroAsiento = 10 "
                     "AND a.CuentaContableId = d.CuentaContableId"),
              "4");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = 10"), "5");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Asientos WHERE NroAsiento <> 10"), "0");
    // El cheque: zona de la sucursal 02, el movimiento nuevo y la fecha de la rendición.
    EXPECT_EQ(FilasTexto(GetRs("SELECT ZonaId, MovCajaId, NroCheque, borrado FROM CarteraCheques"), {"ZonaId", "MovCajaId", "NroCheque"}),
              QStringList{QStringLiteral("2|%1|A-77").arg(antes + 1)});
    EXPECT_EQ(FilasTexto(GetRs("SELECT NroAsiento, Importe, ClienteId FROM CtaCte"), {"NroAsiento", "Importe:N", "ClienteId"}),
              QStringList{QStringLiteral("10|1500.50|%1").arg(perez)});

    // Otra vez la misma: el aviso y nada más.
    dialogos().Limpiar();
    EXPECT_EQ(importar(2000015), 0);
    EXPECT_EQ(dialogos().Textos(), QStringList{"Rendicion ya importada"});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCaja WHERE Rendicion = 2000015"), "2");
}

TEST_P(PruebaRendicion, LasUltimasColumnasViajanPeroLaCasaCentralNoLasGuarda) {
    // Las mismas columnas en las dos puntas: de cada fila la casa central no guarda las últimas (la fecha
    // de rendición de los movimientos; el número de planilla y el arqueo de los renglones de asiento; el
    // saldo y el subgrupo de los renglones; lo financiado de la cuenta corriente), y sí la anterior.
    sucursal();
    EjecutarDirecto("UPDATE MovCaja SET IngEgr = 5");
    EjecutarDirecto("UPDATE Asientos SET Cotizacion = 2.5, NroPlanilla = 77, ArqueoId = 88");
    EjecutarDirecto("UPDATE MovCajaDetalle SET Fcierre = ?, Saldo = 9, SubGrupo = 'X'", {QDateTime(QDate(2024, 3, 20), QTime(0, 0))});
    EjecutarDirecto("UPDATE CtaCte SET periodo = ?, CaducaFinanciado = ?, financiado = 1, AdicionalEdad = 2",
                    {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 4, 1), QTime(0, 0))});
    clsCajas c;
    ASSERT_TRUE(c.ExportarRendicion());
    vaciar();
    numeroRendicion(1, 10);
    ASSERT_EQ(importar(2000015), 1) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(FilasTexto(GetRs("SELECT IngEgr, FechaRendicion FROM MovCaja ORDER BY MovCajaId"), {"IngEgr", "FechaRendicion"}),
              (QStringList{"5|", "5|"}));
    EXPECT_EQ(FilasTexto(GetRs("SELECT Cotizacion, NroPlanilla, ArqueoId FROM Asientos ORDER BY AsientoId"), {"Cotizacion:N", "NroPlanilla", "ArqueoId"}),
              (QStringList{"2.50||", "2.50||", "2.50||", "2.50||"}));
    EXPECT_EQ(FilasTexto(GetRs("SELECT Fcierre, Saldo, SubGrupo FROM MovCajaDetalle ORDER BY MovCajaDetalleId"), {"Fcierre", "Saldo", "SubGrupo"}),
              (QStringList{"20/03/2024||", "20/03/2024||", "20/03/2024||", "20/03/2024||"}));
    EXPECT_EQ(FilasTexto(GetRs("SELECT periodo, CaducaFinanciado, financiado, AdicionalEdad FROM CtaCte"),
                         {"periodo", "CaducaFinanciado", "financiado", "AdicionalEdad"}),
              QStringList{"01/03/2024|||"});
}

TEST_P(PruebaRendicion, UnArchivoQueFaltaOMaloNoGrabaNada) {
    sucursal();
    clsCajas c;
    ASSERT_TRUE(c.ExportarRendicion());
    vaciar();
    const QByteArray asientos = ContenidoArchivo(archivo("Asientos2000015.txt"));
    QFile::remove(archivo("Asientos2000015.txt"));
    EXPECT_EQ(importar(2000015), 0);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Archivo Asientos2000015.txt: no existe"));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCaja"), "0");

    // Una letra en un importe: el archivo y la línea, nada grabado.
    QByteArray malo = asientos;
    malo.replace("\t80\t0\t", "\t8x\t0\t");
    QFile f(archivo("Asientos2000015.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(malo);
    f.close();
    dialogos().Limpiar();
    EXPECT_EQ(importar(2000015), 0);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Archivo Asientos2000015.txt, línea 3: el valor \"8x\" no es válido para la columna Debe"))
        << dialogos().Textos().join(" | ").toStdString();
    for (const char* t : {"MovCaja", "Asientos", "MovCajaDetalle", "CarteraCheques", "CtaCte"})
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), "0") << t;

    // "Cancelar" en medio: nada importado.
    f.open(QIODevice::WriteOnly);
    f.write(asientos);
    f.close();
    Progreso::Guion guion;
    guion.cancelarEnPaso = 5;
    Progreso::Guionar(&guion);
    qint64 n = 2000015;
    QDate fecha = Hoy();
    EXPECT_FALSE(Progreso::Correr("Rendición", [&](Progreso& p) { c.ImportarRendicion(n, fecha, &p); }));
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCaja"), "0");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Asientos"), "0");
}

TEST_P(PruebaRendicion, ConFabricaLaFechaEsLaMayorYLaCuentaCorrienteSaleDeLosMovimientos) {
    Opciones::Activar("RendicionFabrica");
    sucursal();
    clsCajas c;
    ASSERT_TRUE(c.ExportarRendicion());
    EXPECT_TRUE(QFile::exists(archivo("AsientosFabrica2000015.txt")));
    EXPECT_FALSE(QFile::exists(archivo("CtaCte2000015.txt")));
    struct Caso {
        QDate ultima, esperada;
    };
    for (const Caso& k : {Caso{QDate(2024, 3, 20), QDate(2024, 3, 20)}, Caso{QDate(2024, 3, 12), Hoy()}}) {
        SCOPED_TRACE(k.ultima.toString().toStdString());
        vaciar();
        crearComprobanteCaja(ComprobanteCajaPrueba(2).nro(500).asiento(10).fecha(k.ultima).rendicion(1).renglon(caja, 1, 0).renglon(ventas, 0, 1));
        qint64 n = 2000015;
        QDate fecha = Hoy();
        ASSERT_TRUE(c.ImportarRendicion(n, fecha));
        EXPECT_EQ(fecha, k.esperada);
        EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCaja WHERE Rendicion = 2000015 AND Fecha = ?", {QDateTime(k.esperada, QTime(0, 0))}), "2");
        // Una fila por movimiento de una parte con debe: el recibo (1500.5, haber) y la orden (80, debe).
        EXPECT_EQ(FilasTexto(GetRs("SELECT ClienteId, Importe, DH, Saldo, TipoComprobanteId FROM CtaCte ORDER BY Importe"),
                             {"ClienteId", "Importe:N", "DH", "Saldo:N", "TipoComprobanteId"}),
                  (QStringList{QStringLiteral("%1|80.00|1|80.00|1").arg(perez), QStringLiteral("%1|1500.50|0|1500.50|2").arg(perez)}));
    }
}

// ---------------------------------------------------------------- importación del archivo por secciones

TEST_P(PruebaRendicion, LaCasaCentralLeeElArchivoPorSecciones) {
    sucursal();
    numeroRendicion(70000003, 21, 5);
    FijarInstalacion("RendicionCentroCuentaCheques", QString::number(banco));
    EjecutarDirecto("UPDATE CarteraCheques SET MovCajaIdEgreso = ?, NroCheque = 'PAGO IVA' WHERE CarteraChequeId = ?", {orden, suelto});
    // El recibo canceló en la sucursal la factura 11000004 de 700 (y otra sin movimiento, 11000005 de 50).
    crearRenglonCtaCte(RenglonCtaCtePrueba(perez).asiento(11000004).importe(700).columna("MovCajaId", recibo)
                           .columna("FPago", QDateTime(QDate(2024, 3, 14), QTime(0, 0))));
    // Un servicio en la cuenta de deudores: sus renglones toman la parte de su renglón de asiento.
    crearFila("SV_Servicios", "ServicioId", {{"ServicioId", 1}, {"Nombre", "CUOTA"}, {"CuentaContableId", deudores}});
    EjecutarDirecto("UPDATE MovCajaDetalle SET ClienteId = NULL");
    // Los renglones de asiento del archivo por secciones llevan todas sus columnas; la casa central no
    // guarda las últimas siete (desde HaberEsp), que toman lo de la base.
    EjecutarDirecto("UPDATE Asientos SET DebeEsp = 3, HaberEsp = 4, Cotizacion = 2.5, NroPlanilla = 77");
    clsCajas c;
    ASSERT_TRUE(c.ExportarRendicionCentro());
    // Una fila de la cuenta corriente con vencimiento "0": toma su fecha.
    QByteArray bytes = ContenidoArchivo(archivo("Rendicion70000003.txt"));
    bytes.replace("\t31/01/2024\t", "\t0\t");
    QFile f(archivo("Rendicion70000003.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    vaciar();
    // La casa central tiene la factura cancelada dos veces (se cancela la de menor id) y no tiene otra.
    const qint64 f1 = crearRenglonCtaCte(RenglonCtaCtePrueba(perez).asiento(11000004).importe(700));
    const qint64 f2 = crearRenglonCtaCte(RenglonCtaCtePrueba(perez).asiento(11000004).importe(700));
    dialogos().Limpiar();
    ASSERT_EQ(importarCentro(70000003), 1) << dialogos().Textos().join(" | ").toStdString();
    const qint64 nuevoRecibo = ValorConsulta("SELECT MIN(MovCajaId) FROM MovCaja WHERE Rendicion = 70000003").toLongLong();
    // Los números de asiento de la sucursal quedan.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCaja WHERE AsientoId IN (12000001, 12000002)"), "2");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Asientos WHERE NroAsiento IN (12000001, 12000002)"), "4");
    EXPECT_EQ(FilasTexto(GetRs("SELECT DebeEsp, HaberEsp, Cotizacion, NroPlanilla FROM Asientos WHERE NroAsiento IN (12000001, 12000002)"),
                         {"DebeEsp:N", "HaberEsp:N", "Cotizacion:N", "NroPlanilla"}),
              (QStringList{"3.00|0.00||", "3.00|0.00||", "3.00|0.00||", "3.00|0.00||"}));
    EXPECT_EQ(ValorConsulta("SELECT FechaRendicion FROM MovCaja WHERE MovCajaId = ?", {nuevoRecibo}).toDateTime().date(), Hoy());
    // El cheque con "IVA" en su texto entra, cerrado por la exportación.
    EXPECT_EQ(FilasTexto(GetRs("SELECT NroCheque, CarteraChequeEstadoId FROM CarteraCheques"), {"NroCheque", "CarteraChequeEstadoId"}),
              QStringList{"PAGO IVA|9"});
    // Vencimiento "0": la fecha de la fila.
    EXPECT_EQ(FilasTexto(GetRs("SELECT Fecha, Fvto FROM CtaCte WHERE NroAsiento = 12000001"), {"Fecha", "Fvto"}),
              QStringList{"01/01/2024|01/01/2024"});
    // La cancelación: una sola fila, la de menor id, con el movimiento nuevo y la fecha de pago.
    EXPECT_EQ(FilasTexto(GetRs("SELECT CtaCteId, Cancelado, MovCajaId, FPago FROM CtaCte WHERE NroAsiento = 11000004 ORDER BY CtaCteId"),
                         {"CtaCteId", "Cancelado", "MovCajaId", "FPago"}),
              (QStringList{QStringLiteral("%1|1|%2|14/03/2024").arg(f1).arg(nuevoRecibo), QStringLiteral("%1|0||").arg(f2)}));
    // Los renglones de la cuenta del servicio, con la parte de su renglón de asiento.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCajaDetalle WHERE CuentaContableId = ? AND ClienteId = ?", {deudores, perez}), "2");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCajaDetalle WHERE CuentaContableId <> ? AND COALESCE(ClienteId, 0) <> 0", {deudores}), "0");

    dialogos().Limpiar();
    EXPECT_EQ(importarCentro(70000003), 0);
    EXPECT_EQ(dialogos().Textos(), QStringList{"Rendicion ya importada"});
}

TEST_P(PruebaRendicion, ImportesFechasYAsientosQueLaContabilidadNoAdmiteNoEntran) {
    // El archivo por secciones guarda las fechas y los asientos de la sucursal: cada renglón pasa por
    // la revisión de la contabilidad antes de grabar nada.
    sucursal();
    numeroRendicion(70000003, 21, 5);
    clsCajas c;
    ASSERT_TRUE(c.ExportarRendicionCentro());
    const QByteArray bueno = ContenidoArchivo(archivo("Rendicion70000003.txt"));
    vaciar();
    // Las líneas de la sección ASIENTOS: 1 y 2 el asiento del recibo (12000001), 3 y 4 el de la orden.
    const QList<QByteArray> lineasArchivo = bueno.split('\n');
    const int asientos = int(lineasArchivo.indexOf("ASIENTOS\r")) + 1;   // número de la línea de la marca
    ASSERT_GT(asientos, 1);
    auto conLinea = [&](int n, const std::function<QByteArray(QByteArray)>& cambio) {
        QList<QByteArray> l = lineasArchivo;
        l[asientos + n - 1] = cambio(l[asientos + n - 1]);
        return l.join('\n');
    };
    const QString l1 = QStringLiteral("Archivo Rendicion70000003.txt, línea %1: ").arg(asientos + 1);
    const QString l2 = QStringLiteral("Archivo Rendicion70000003.txt, línea %1: ").arg(asientos + 2);
    struct Caso {
        QByteArray archivo;
        QString mensaje;
    };
    const Caso casos[] = {
        // Un debe de 10^20: fuera del rango de un importe (no se da vuelta en negativo).
        {conLinea(1, [](QByteArray b) { return b.replace("\t1500.5\t0\t", "\t100000000000000000000\t0\t"); }),
         l1 + "el valor \"100000000000000000000\" no es válido para la columna Debe"},
        {conLinea(1, [](QByteArray b) { return b.replace("15/03/2024", "01/01/0001"); }),
         l1 + "la fecha 01/01/0001 está fuera de las que admite el programa (del 01/01/1900 al 31/12/2099) (columna Fecha)"},
        {conLinea(1, [](QByteArray b) { return b.replace("15/03/2024", "31/12/9999"); }),
         l1 + "la fecha 31/12/9999 está fuera de las que admite el programa (del 01/01/1900 al 31/12/2099) (columna Fecha)"},
        {conLinea(1, [](QByteArray b) { return b.replace("15/03/2024", "15/03/2098"); }),
         l1 + "la fecha 15/03/2098 está fuera de los ejercicios que la empresa puede registrar (del 01/01/1900 al 31/12/2025)"},
        // El haber del recibo de menos: el asiento no balancea (antes quedaba así en el diario).
        {conLinea(2, [](QByteArray b) { return b.replace("\t0\t1500.5\t", "\t0\t1500\t"); }),
         l1 + "el asiento 12000001 no balancea: Debe 1,500.50 y Haber 1,500.00"},
        // La misma línea dos veces: se importaría dos veces.
        {conLinea(2, [](QByteArray b) { return b + "\n" + b; }),
         QStringLiteral("Archivo Rendicion70000003.txt, línea %1: la fila 2 de la sucursal ya vino en la línea %2").arg(asientos + 3).arg(asientos + 2)},
        // El archivo de otra rendición, copiado con este número.
        {QByteArray(bueno).replace("\t70000003\t", "\t70000002\t"),
         "Archivo Rendicion70000003.txt, línea 2: el movimiento es de la rendición 70000002, no de la 70000003"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensaje.toStdString());
        reemplazar("Rendicion70000003.txt", k.archivo);
        dialogos().Limpiar();
        EXPECT_EQ(importarCentro(70000003), 0);
        // PostgreSQL da el nombre de la columna Fecha en otra forma de mayúsculas.
        EXPECT_EQ(dialogos().Textos().join(QStringLiteral(" | ")).toLower(), k.mensaje.toLower());
        for (const char* t : {"MovCaja", "Asientos", "MovCajaDetalle", "CarteraCheques", "CtaCte"})
            EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), "0") << t;
    }

    // Un ejercicio cerrado: como lo rechaza la contabilidad.
    EjecutarDirecto("UPDATE Parametros SET FCierreBalance = ?", {QDateTime(QDate(2024, 3, 31), QTime(0, 0))});
    Sistema().AbrirRs();
    reemplazar("Rendicion70000003.txt", bueno);
    dialogos().Limpiar();
    EXPECT_EQ(importarCentro(70000003), 0);
    ASSERT_EQ(dialogos().Textos().size(), 1);
    EXPECT_TRUE(dialogos().Textos()[0].startsWith("Archivo Rendicion70000003.txt, línea 2: La contabilidad esta cerrada al 31/03/2024"))
        << dialogos().Textos()[0].toStdString();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCaja"), "0");
}

TEST_P(PruebaRendicion, ElJuegoDeArchivosRevisaLaFechaYCadaAsientoAntesDeGrabar) {
    sucursal();
    clsCajas c;
    ASSERT_TRUE(c.ExportarRendicion());
    vaciar();
    numeroRendicion(1, 10);
    // Un asiento de la sucursal que no balancea: el archivo y la línea, nada grabado.
    const QByteArray asientos = ContenidoArchivo(archivo("Asientos2000015.txt"));
    reemplazar("Asientos2000015.txt", QByteArray(asientos).replace("\t80\t0\t", "\t81\t0\t"));
    dialogos().Limpiar();
    EXPECT_EQ(importar(2000015), 0);
    EXPECT_EQ(dialogos().Textos(), QStringList{"Archivo Asientos2000015.txt, línea 3: el asiento 12000002 no balancea: Debe 81.00 y Haber 80.00"});
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCaja"), "0");
    // La fecha de la rendición en un ejercicio cerrado.
    reemplazar("Asientos2000015.txt", asientos);
    EjecutarDirecto("UPDATE Parametros SET FCierreBalance = ?", {QDateTime(QDate(2024, 3, 31), QTime(0, 0))});
    Sistema().AbrirRs();
    dialogos().Limpiar();
    EXPECT_EQ(importar(2000015), 0);
    ASSERT_EQ(dialogos().Textos().size(), 1);
    EXPECT_TRUE(dialogos().Textos()[0].startsWith("Rendición 2000015: La contabilidad esta cerrada al 31/03/2024")) << dialogos().Textos()[0].toStdString();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Asientos"), "0");
    // Abierta: cada asiento de la sucursal cuadra en el diario, con el número de la casa central.
    EjecutarDirecto("UPDATE Parametros SET FCierreBalance = NULL");
    Sistema().AbrirRs();
    ASSERT_EQ(importar(2000015), 1) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Asientos WHERE NroAsiento = 10"), "4");
    EXPECT_TRUE(Importe::Desde(ValorConsulta("SELECT SUM(Debe) - SUM(Haber) FROM Asientos WHERE NroAsiento = 10")).EsCero());
}

TEST_P(PruebaRendicion, SeccionesVaciasMarcasYCancelacionesSinPareja) {
    auto escribir = [&](qint64 n, const QStringList& l) {
        QFile f(archivo(RA::NombreArchivo("Rendicion", n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(RenglonesCrLf(l));
    };
    // Solo las siete marcas: nada que importar, pero es una rendición válida.
    escribir(70000001, RA::Marcas());
    EXPECT_EQ(importarCentro(70000001), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM MovCaja"), "0");

    // Una cancelación sin movimiento que no encuentra su fila: "No encontro" y sigue.
    const QString cancela = QStringLiteral("9\t%1\t01/03/2024\t11000009\t2\t55\t1\t0\t0\t0\t0\t\t0\t0\t\t55\t0\t0\t0\t10/03/2024\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0\t0\t0\t0")
                                .arg(perez);
    escribir(70000002, QStringList(RA::Marcas()) << cancela);
    dialogos().Limpiar();
    EXPECT_EQ(importarCentro(70000002), 1);
    EXPECT_EQ(dialogos().Textos(), QStringList{"No encontro"});
    // Con la fila: cancelada, con la fecha de pago del archivo.
    const qint64 fila = crearRenglonCtaCte(RenglonCtaCtePrueba(perez).asiento(11000009).importe(55));
    escribir(70000004, QStringList(RA::Marcas()) << cancela);
    EXPECT_EQ(importarCentro(70000004), 1);
    EXPECT_EQ(FilasTexto(GetRs("SELECT Cancelado, FPago FROM CtaCte WHERE CtaCteId = ?", {fila}), {"Cancelado", "FPago"}),
              QStringList{"1|10/03/2024"});

    // Un archivo que no empieza con MOVCAJA: el aviso con el archivo y la línea, y el archivo suelto.
    escribir(70000005, QStringList{"ASIENTOS"} << RA::Marcas());
    dialogos().Limpiar();
    EXPECT_EQ(importarCentro(70000005), 0);
    EXPECT_EQ(dialogos().Textos(), QStringList{"Archivo Rendicion70000005.txt, línea 1: no empieza con la marca MOVCAJA"});
    EXPECT_TRUE(QFile::remove(archivo("Rendicion70000005.txt")));
    EXPECT_FALSE(HayTransaccion());
}


// ---------------------------------------------------------------- archivos dañados

/// Una mutación al azar de un archivo: filas cortadas, tabuladores de más, letras en números, fechas
/// malas, marcas que faltan, bytes al azar.
QByteArray MutarRendicion(QByteArray b, std::mt19937& azar) {
    if (b.isEmpty()) return b;
    std::uniform_int_distribution<int> clase(0, 6);
    auto pos = [&] { return std::uniform_int_distribution<qsizetype>(0, b.size() - 1)(azar); };
    switch (clase(azar)) {
    case 0: b.truncate(pos()); break;                                   // cortado
    case 1: b.insert(pos(), "\t"); break;                               // un tabulador de más
    case 2: b.remove(pos(), std::min<qsizetype>(5, b.size() / 4)); break;   // bytes de menos
    case 3: {                                                             // letras en un número
        const qsizetype i = b.indexOf("\t1");
        if (i >= 0) b.replace(i + 1, 1, "x");
        break;
    }
    case 4: b.replace("/03/2024", "/13/2024"); break;                  // fechas imposibles
    case 5: b.replace("\r\nIVA\r\n", "\r\n"); b.replace("\r\nASIENTOS\r\n", "\r\nASIENTO\r\n"); break;   // marcas
    default:                                                              // bytes al azar
        for (int k = 0; k < 4; ++k) b[pos()] = char(std::uniform_int_distribution<int>(0, 255)(azar));
    }
    return b;
}

TEST_P(PruebaRendicion, LosArchivosDaniadosSeImportanOSeRechazanSinTocarNada) {
    sucursal();
    numeroRendicion(70000003);
    clsCajas c;
    ASSERT_TRUE(c.ExportarRendicionCentro());
    EjecutarDirecto("UPDATE MovCaja SET Rendicion = NULL");
    numeroRendicion(2000015);
    ASSERT_TRUE(c.ExportarRendicion());
    vaciar();
    QHash<QString, QByteArray> originales;
    for (const QString& f : archivosEscritos()) originales.insert(f, ContenidoArchivo(archivo(f)));
    std::mt19937 azar(20241215);
    const QStringList nombres = originales.keys();
    int importadas = 0, rechazadas = 0;
    for (int vuelta = 0; vuelta < 40; ++vuelta) {
        SCOPED_TRACE(vuelta);
        for (auto it = originales.cbegin(); it != originales.cend(); ++it) {
            QFile f(archivo(it.key()));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(it.value());
        }
        const QString nombre = nombres[std::uniform_int_distribution<qsizetype>(0, nombres.size() - 1)(azar)];
        {
            QFile f(archivo(nombre));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(MutarRendicion(originales.value(nombre), azar));
        }
        dialogos().Limpiar();
        bool importada = false;
        QString error;
        const bool centro = nombre.startsWith("Rendicion");
        const int numero = NumeroDeError([&] { importada = centro ? importarCentro(70000003) : importar(2000015); }, nullptr, &error);
        ASSERT_EQ(numero, 0) << nombre.toStdString() << ": " << error.toStdString();
        if (importada) {
            ++importadas;
            vaciar();
            continue;
        }
        ++rechazadas;
        ASSERT_EQ(dialogos().Textos().size(), 1) << nombre.toStdString() << ": " << dialogos().Textos().join(" | ").toStdString();
        EXPECT_TRUE(dialogos().Textos()[0].startsWith("Archivo ")) << dialogos().Textos()[0].toStdString();
        for (const char* t : {"MovCaja", "MovCajaDetalle", "Asientos", "CarteraCheques", "CtaCte", "IVA"})
            ASSERT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), "0") << t << " tras " << nombre.toStdString();
    }
    EXPECT_GT(importadas, 0);
    EXPECT_GT(rechazadas, 0);
}

ERP_INSTANCIAR_MOTORES(PruebaRendicion);

} // namespace
