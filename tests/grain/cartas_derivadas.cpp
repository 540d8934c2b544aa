// Las cartas derivadas (cambio de destino, transferencia, certificado, carta asociada), el vale de
// acarreo, las pesadas y las tarifas, las transferencias de kilos entre contratos y su anulación, la
// aplicación a fijaciones y las facturas de los entregadores.
#include "cereales_prueba.h"
#include "ExportadoPrueba.h"
#include "ReportesPrueba.h"
#include "core/base/ErrorErp.h"
#include "core/base/Importe.h"
#include "core/base/basError.h"
#include "grain/basCartasPorte.h"
#include "grain/clsCtaCteKg.h"
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"
#include "ProcesoHijo.h"
#include <QProcess>
#include <QSet>
#include <random>
#include <QApplication>
#include <QPalette>

using namespace PantallaPrueba;

namespace {

// Fixture shared by the tests below. Each test starts with one producer, two buyers and one
// contract per buyer under the same harvest, so kilos can move from contrato to destino. The ids
// are kept as members because the tests use them both to build rows and as parameters of their own
// SQL.
class CartasDerivadas : public PruebaCartasPorte {
protected:
    void SetUp() override {
        PruebaCartasPorte::SetUp();
        // The provider is set through a static call, so it outlives the fixture object. TearDown
        // has to put it back to null, or the next test would inherit it.
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        productor = crearCliente(ClientePrueba("GOMEZ JUAN").nro(3));
        comprador = crearCliente(ClientePrueba("ACOPIO NORTE SA").nro(40));
        otro = crearCliente(ClientePrueba("EXPORTADORA SUR SA").nro(41));
        contrato = crearContrato(ContratoPrueba("C-15", comprador, 2).pactados(500000).cosecha("2023/2024"));
        destino = crearContrato(ContratoPrueba("C-22", otro, 2).pactados(300000).cosecha("2023/2024"));
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaCartasPorte::TearDown();
    }
    // A null result converts to 0 through QVariant, so a 0 from here can mean a count of zero or
    // no value at all. The tests mostly pass COUNT queries, where the two cannot be confused.
    static qint64 Cuantos(const QString& sql, const QVariantList& v = {}) { return ValorConsulta(sql, v).toLongLong(); }
    static Importe Kg(const QVariant& v) { return Importe::Desde(v); }
    /// Una carta grabada por la grabación de verdad (con sus movimientos), de `kilos` aplicados.
    qint64 Grabada(int tipo, qint64 nro, qint64 kilos, qint64 conContrato) {
        // Goes through the real save instead of inserting a row, because the tests need the
        // movements in CtaCteKg and CtaCteProductores that grabar writes. Waybills made with
        // crearCartaPorte are bare rows without them.
        ClsCartasPorte cp;
        cargarCartaNueva(cp, tipo, nro, productor, conContrato);
        // Must come after the loading and before grabar: this is the figure that ends up as Debe
        // in the kilo account, so 10000 here makes DebeEn return 10000 for the contract.
        cp.GetStructure().Fields("Kgnetosaplic").SetValue(kilos);
        // EXPECT and not ASSERT, since the fatal form needs a function that returns void and this
        // one returns the new id.
        EXPECT_TRUE(cp.grabar());
        return cp.Campos("CartaPorteId").toLongLong();
    }
    // Adds up the kilos one waybill has in one contract, which may be spread over several rows.
    // SUM over no rows is NULL, so where a contract should hold nothing the tests count rows
    // instead of comparing with zero.
    static Importe DebeEn(qint64 carta, qint64 contrato) {
        return Kg(ValorConsulta("SELECT SUM(Debe) FROM CtaCteKg WHERE CartaPorteId = ? AND ContratoId = ?", {carta, contrato}));
    }
    // The mark that replaces a contract id in a cancelled transfer. It is text joined, not a sum:
    // contract 12 gives 9000012. The comparison is therefore made on strings.
    static QString Marca(qint64 id) { return QStringLiteral("90000%1").arg(id); }
    qint64 productor = 0, comprador = 0, otro = 0, contrato = 0, destino = 0;
};

// ---- cartas derivadas

TEST_P(CartasDerivadas, ElCambioDeDestinoPasaLosMovimientosALaCopiaYUnaCopiaRechazadaNoTocaElOrigen) {
    const qint64 planta = crearCliente(ClientePrueba("PLANTA ROSARIO").nro(50));
    // The origin is of type 2 and its copy comes out as type 1 with the same number 345. That
    // change of type is what lets the first copy be saved; a copy of the copy would be type 1
    // again and clash.
    const qint64 origen = Grabada(2, 345, 10000, contrato);
    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetByKey(origen));
    ASSERT_TRUE(cp.GrabarCambioDestino(planta, 7));
    // After a successful change the object holds the copy, no longer the origin, so the new id is
    // read from the same cp. The next assertion stops the test if the record did not move on.
    const qint64 copia = cp.Campos("CartaPorteId").toLongLong();
    ASSERT_NE(copia, origen);
    EXPECT_EQ(Columna(copia, "TipoCartaPorte").toInt(), 1);
    EXPECT_EQ(Columna(copia, "DestinatarioId").toLongLong(), planta);
    EXPECT_EQ(Columna(copia, "PlantaId").toLongLong(), 7);
    EXPECT_EQ(Columna(copia, "ProductorId").toLongLong(), productor);
    EXPECT_EQ(Columna(copia, "Nro").toLongLong(), 345);
    // The movements are moved, not duplicated: the origin must end with no rows in either account
    // while the copy shows the 10000 kilos and one producer movement. If both kept them, the
    // contract would count the load twice.
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteKg WHERE CartaPorteId = ?", {origen}), 0);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteProductores WHERE IdTablaOrigen = ?", {origen}), 0);
    EXPECT_EQ(DebeEn(copia, contrato), Importe(10000));
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteProductores WHERE TipoMovimientoId = 1 AND IdTablaOrigen = ?", {copia}), 1);

    // La copia es de clase 1 como su origen: repite su número y la grabación la rechaza; el origen
    // conserva sus movimientos y no se escribe nada.
    const qint64 cartas = Cuantos("SELECT COUNT(*) FROM CartasPorte");
    // A separate object loaded with the copy, so that the end of the test can check what a
    // rejected save leaves in memory as well as in the tables.
    ClsCartasPorte otra;
    ASSERT_TRUE(otra.GetByKey(copia));
    // FAIL records the failure and returns from the test without throwing an ErrorErp, so the
    // catch cannot hide a save that went through. Comparing with message 30 keeps a rejection for
    // some other reason from passing.
    try {
        otra.GrabarCambioDestino(otro, 8);
        FAIL() << "la copia de una carta de clase 1 se grabó";
    } catch (const ErrorErp& e) {
        EXPECT_EQ(e.Description, basError::Mensajes(30));
    }
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CartasPorte"), cartas);
    EXPECT_EQ(DebeEn(copia, contrato), Importe(10000));
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteProductores WHERE TipoMovimientoId = 1 AND IdTablaOrigen = ?", {copia}), 1);
    EXPECT_EQ(otra.Campos("CartaPorteId").toLongLong(), copia);   // la cargada vuelve a ser el origen
}

TEST_P(CartasDerivadas, LaTransferenciaSeGrabaComoCartaDeClaseUnoSinMovimientoDelProductor) {
    // La copia es de clase 1 con el productor 0: la grabación la controla como a cualquier carta de
    // clase 1, escribe su movimiento de kilos y ninguno en la cuenta de productores; el origen queda.
    const qint64 receptor = crearCliente(ClientePrueba("RECEPTOR SA").nro(51));
    const qint64 origen = Grabada(2, 400, 8000, contrato);
    const qint64 cartas = Cuantos("SELECT COUNT(*) FROM CartasPorte");
    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetByKey(origen));
    EXPECT_TRUE(cp.GrabarTransferencia(receptor, 9));
    const qint64 copia = cp.Campos("CartaPorteId").toLongLong();
    EXPECT_NE(copia, origen);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CartasPorte"), cartas + 1);
    EXPECT_EQ(Columna(copia, "TipoCartaPorte").toInt(), 1);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteProductores WHERE TipoMovimientoId = 1 AND IdTablaOrigen = ?", {copia}), 0);
    // The origin keeps its 8000 kilos, where a change of destination would have left it with none.
    // This is the main difference between the two derived waybills.
    EXPECT_EQ(DebeEn(origen, contrato), Importe(8000));
}

TEST_P(CartasDerivadas, ElCertificadoRepiteLosMovimientosDelProductorYSinEllosSoloVincula) {
    // One waybill has a producer movement because it was really saved; the other is a bare row
    // with nothing to repeat. Passing both in one call checks that the second is still linked and
    // does not hinder the first.
    const qint64 con = Grabada(2, 500, 9000, contrato);
    const qint64 sin = crearCartaPorte(CartaPortePrueba(1, 501).emision(Hoy()).especie(2));
    ClsCartasPorte cp;
    cp.SetCertificado({con, sin}, 77, 3, 1200, QDate(2024, 3, 20));
    EXPECT_EQ(Columna(con, "CertificadoDepositoId").toLongLong(), 77);
    EXPECT_EQ(Columna(sin, "CertificadoDepositoId").toLongLong(), 77);
    // The repeated movement points to the certificate through IdTablaOrigen = 77 but keeps the
    // producer and the number 500 of the waybill. The certificate's own prefix 3 and number 1200
    // go into the secondary columns.
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteProductores WHERE IdTablaOrigen = 77 AND TipoMovimientoSecId = 2 AND PrefijoSec = 3 "
                      "AND NroSec = 1200 AND Clienteid = ? AND Nro = 500",
                      {productor}),
              1);
    // Una lista de ids nunca entra al texto de la consulta.
    ClsCartasPorte().SetCertificado({sin}, 78, 3, 1201, QDate(2024, 3, 20));
    EXPECT_EQ(Columna(sin, "CertificadoDepositoId").toLongLong(), 78);
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteProductores WHERE IdTablaOrigen = 78"), 0);
}

TEST_P(CartasDerivadas, LaCartaAsociadaEsDelMismoCamionYCerealDesdeElDiaAnterior) {
    const qint64 t = crearCliente(ClientePrueba("TRANSPORTES DEL SUR").nro(20));
    const qint64 camion = crearCamion(CamionPrueba(t, "AE512RT"));
    // The only row that should be offered: same truck and species, dated exactly one day before,
    // which fixes the lower limit as inclusive. Of the next three, 12 is two days old, 13 is of
    // type 5 and 14 carries species 3.
    const qint64 ayer = crearCartaPorte(CartaPortePrueba(1, 11).tipo(1).emision(Hoy().addDays(-1)).especie(2).camion(camion));
    crearCartaPorte(CartaPortePrueba(1, 12).tipo(2).emision(Hoy().addDays(-2)).especie(2).camion(camion));
    crearCartaPorte(CartaPortePrueba(1, 13).tipo(5).emision(Hoy()).especie(2).camion(camion));
    crearCartaPorte(CartaPortePrueba(1, 14).tipo(2).emision(Hoy()).especie(3).camion(camion));
    const qint64 cargada = crearCartaPorte(CartaPortePrueba(1, 15).emision(Hoy()).especie(2).camion(camion));
    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetByKey(cargada));
    Recordset r = cp.CartasAsociables();
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Valor("CartaPorteId").toLongLong(), ayer);
    // Prefix padded to four digits and number to eight, joined without a hyphen: 1 and 11 give
    // 0001 and 00000011. Other listings in these tests do put the hyphen in.
    EXPECT_EQ(r.Valor("Nro").toString(), "000100000011");
}

TEST_P(CartasDerivadas, LasCartasDeRetiroSonLasSalidasSinRetiroDeLaCuentaDeRetirosDeLaInstalacion) {
    const qint64 comun = crearCliente(ClientePrueba("RETIROS").nro(basCartasPorte::CuentaRetirosComun));
    const qint64 propia = crearCliente(ClientePrueba("RETIROS PROPIOS").nro(basCartasPorte::CuentaRetirosPropia));
    const qint64 cComun = crearContrato(ContratoPrueba("RET-PROD-1", comun, 2));
    const qint64 cPropia = crearContrato(ContratoPrueba("RET-PROD-2", propia, 2));
    // Builds a type 5 waybill for the given contract. All of them share date, species and harvest,
    // so what separates them in the listing is the contract's client and whether RTId is filled.
    const auto salida = [&](qint64 nro, qint64 c) {
        return crearCartaPorte(CartaPortePrueba(1, nro).tipo(5).emision(Hoy()).especie(2).columna("Cosecha", "2023/2024").columna("ContratoId", c));
    };
    const qint64 a = salida(81, cComun), b = salida(82, cPropia);
    // Waybill 83 would qualify by its contract, but a filled RTId means it already has its
    // withdrawal. Waybill 84 fails for the other reason: its contract belongs to an ordinary
    // buyer.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET RTId = 5 WHERE CartaPorteId = ?", {salida(83, cComun)});
    salida(84, contrato);
    EXPECT_EQ(FilasTexto(ClsCartasPorte::CartasDeRetiro(2, "2023/2024"), {"CartaPorteId", "Nro"}),
              QStringList{QString("%1|0001-00000081").arg(a)});
    // The option replaces one account with the other; it does not add them. Before it only a is
    // listed, after it only b.
    Opciones::Activar("InstCuentaRetiros");
    EXPECT_EQ(FilasTexto(ClsCartasPorte::CartasDeRetiro(2, "2023/2024"), {"CartaPorteId"}), QStringList{QString::number(b)});
    EXPECT_EQ(ClsCartasPorte::CartasDeRetiro(2, "2022/2023").RecordCount(), 0);

    // La unidad de almacenamiento de la carta cargada.
    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetByKey(a));
    // Without a row in UAMovimientos the answer is 0. The second call returns 4 with no new
    // GetByKey in between, so the unit is looked up on each call and is not part of the loaded
    // record.
    EXPECT_EQ(cp.GetUnidadAlmacenaje(), 0);
    basConexiones::EjecutarDirecto("INSERT INTO UAMovimientos (UnidadAlmacenamientoId, CartaPorteId) VALUES (4, ?)", {a});
    EXPECT_EQ(cp.GetUnidadAlmacenaje(), 4);
}

TEST_P(CartasDerivadas, LasCartasALiquidarPendientesSonLasQueLesFaltaAlgunaFactura) {
    const qint64 t = crearCliente(ClientePrueba("TRANSPORTES DEL SUR").nro(20));
    const qint64 camion = crearCamion(CamionPrueba(t, "AE512RT"));
    const auto carta = [&](qint64 nro) {
        return crearCartaPorte(CartaPortePrueba(1, nro).emision(Hoy()).especie(2).transportista(t).camion(camion).columna("ProductorId", productor));
    };
    // Created in the order 92, 91, 93, so the expected list, 91 before 92, proves that the rows
    // are ordered by number and not by id.
    const qint64 sinNinguna = carta(92), conUna = carta(91), conLasDos = carta(93);
    crearCartaPorte(CartaPortePrueba(1, 94).emision(Hoy()).especie(2).transportista(t));   // sin productor ni camión: no sale
    // Leaves three states: 92 with neither invoice number, 91 with only FCTNro, and 93, after the
    // next update, with both. A waybill is pending while at least one is missing, so only 93 drops
    // out.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET FCTNro = 12 WHERE CartaPorteId IN (?, ?)", {conUna, conLasDos});
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET FCPNro = 40 WHERE CartaPorteId = ?", {conLasDos});
    ClsCartasPorte cp;
    // True limits the list to pending waybills. The second argument filters by carrier and the
    // third by producer, with 0 meaning no filter on that side.
    EXPECT_EQ(FilasTexto(cp.getCPaLiquidar(true, t, 0), {"Nro", "CartaPorteId", "Seleccion"}),
              (QStringList{QString("0001-00000091|%1|0").arg(conUna), QString("0001-00000092|%1|0").arg(sinNinguna)}));
    // Without the pending condition the finished waybill 93 returns and the count is three. The
    // next call passes the producer's id as carrier and must find nothing, which shows that the
    // two filters are not mixed up.
    EXPECT_EQ(cp.getCPaLiquidar(false, 0, productor).RecordCount(), 3);
    EXPECT_EQ(cp.getCPaLiquidar(false, productor, 0).RecordCount(), 0);
}

// ---- vale de acarreo, pesadas y tarifas

TEST_P(CartasDerivadas, ElValeEnFormularioTomaNumerosSeguidosYDescuentaLaCartaAsociada) {
    const qint64 t = crearCliente(ClientePrueba("TRANSPORTES DEL SUR").nro(20));
    // The waybill to print, with 30000 kilos. The next one points to it through CPAsociadaId and
    // takes 28000, so the voucher must show 2000. The third only carries form number 40, the
    // highest so far, from which numbering goes on.
    const qint64 held = crearCartaPorte(CartaPortePrueba(1, 21).emision(Hoy()).especie(2).transportista(t).kilos(30000).vale(900, 1500));
    crearCartaPorte(CartaPortePrueba(1, 22).emision(Hoy()).especie(2).transportista(t).kilos(28000).columna("CPAsociadaId", held));
    crearCartaPorte(CartaPortePrueba(1, 23).emision(Hoy()).especie(2).columna("NroForm", 40));
    Opciones::Activar("InstValeFormulario");
    // Prints the same waybill twice, with three copies and then with two. Each print takes a fresh
    // form number, 41 and then 42, and overwrites the one stored on the waybill.
    for (const bool tres : {true, false}) {
        // The second pass has to switch the option off itself, because the first left it on and
        // both run against the same data.
        if (tres) Opciones::Activar("InstValeTresCopias");
        else Opciones::Apagar("InstValeTresCopias");
        // Declared inside the loop so that each pass records its own requests; the check for
        // exactly one request depends on that.
        GrabadorReportes::Guardia reportes;
        ClsCartasPorte cp;
        ASSERT_TRUE(cp.GetByKey(held));
        // Zero means the waybill already loaded in the object. Any other value is a voucher number
        // to look up, as the next test does without loading anything.
        ASSERT_TRUE(cp.GetValeAcarreo(0));
        ASSERT_EQ(reportes->Pedidos.size(), 1u);
        const PedidoReporte& p = reportes->Pedidos.at(0);
        EXPECT_EQ(p.Numero, 7);
        EXPECT_EQ(p.Copias, tres ? 3 : 2);
        EXPECT_EQ(Kg(p.Filas.Valor("PesoNetoDescarga")), Importe(2000));
        EXPECT_EQ(p.Filas.Valor("NroForm").toLongLong(), tres ? 41 : 42);
        EXPECT_EQ(Columna(held, "NroForm").toLongLong(), tres ? 41 : 42);
        ASSERT_FALSE(p.Valores.empty());
        EXPECT_EQ(p.Valores.at(0), std::make_pair(QStringLiteral("fldORIGINAL"), QVariant(QStringLiteral("ORIGINAL"))));
    }
}

TEST_P(CartasDerivadas, ElValePorNumeroYUnNumeroQueNoEsta) {
    const qint64 t = crearCliente(ClientePrueba("TRANSPORTES DEL SUR").nro(20));
    crearCartaPorte(CartaPortePrueba(1, 31).emision(Hoy()).especie(2).transportista(t).kilos(30000).vale(901, 1500));
    {
        GrabadorReportes::Guardia reportes;
        // Here the form option has not been turned on, so a single copy is requested and the first
        // value is the voucher date field instead of the ORIGINAL label. No waybill is associated,
        // so the full 30000 kilos are printed.
        ASSERT_TRUE(ClsCartasPorte().GetValeAcarreo(901));
        ASSERT_EQ(reportes->Pedidos.size(), 1u);
        EXPECT_EQ(reportes->Pedidos.at(0).Copias, 1);
        EXPECT_EQ(Kg(reportes->Pedidos.at(0).Filas.Valor("PesoNetoDescarga")), Importe(30000));
        EXPECT_EQ(reportes->Pedidos.at(0).Valores.at(0).first, "FLDFECHAVALE");
    }
    GrabadorReportes::Guardia reportes;
    // Emptied first so that the message found below can only come from this call.
    dialogos().Limpiar();
    EXPECT_FALSE(ClsCartasPorte().GetValeAcarreo(999));
    EXPECT_TRUE(reportes->Pedidos.empty());
    EXPECT_TRUE(Mostro(dialogos(), "Nro de Vale no encontrado"));
}

TEST_P(CartasDerivadas, ElDestinoYElOrigenDelValeQuedanVaciosSiLesFaltaUnaParte) {
    basConexiones::EjecutarDirecto("INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre) VALUES (21405, 'CASILDA')");
    const qint64 t = crearCliente(ClientePrueba("TRANSPORTES DEL SUR").nro(20));
    // The locality is passed as a QVariant so that a null can be stored, which is the missing part
    // that one of the cases needs.
    const auto campo = [&](qint64 cliente, const char* nombre, const QVariant& localidad) {
        return crearFila("ClientesCampos", "ClienteCampoId", {{"ClienteId", cliente}, {"Nombre", nombre}, {"ONCCALocalidadId", localidad}});
    };
    // The blank at the end of LA ESPERANZA is deliberate: the expected origin has it trimmed. EL
    // OMBU has a producer but no locality, so the whole text must be empty and not just its last
    // part.
    const qint64 conLocalidad = campo(productor, "LA ESPERANZA ", 21405), sinLocalidad = campo(productor, "EL OMBU", QVariant());
    // The first of these has a locality but client 0, so its origin text loses the producer and
    // must come out empty. The second is complete and serves as the destination of the full case.
    const qint64 sinProductor = campo(0, "LOTE 4", 21405), planta = campo(comprador, "PUERTO", 21405);
    struct Caso {
        const char* nombre;
        qint64 origen;
        QVariant destino;
        const char *textoOrigen, *textoDestino;
    };
    // Los nombres del origen van sin los blancos del final; el destino, tal como están.
    const std::vector<Caso> casos{
        {"todas las partes", conLocalidad, planta, "GOMEZ JUAN - LA ESPERANZA - CASILDA", "PUERTO - CASILDA"},
        {"campo sin localidad", sinLocalidad, sinLocalidad, "", ""},
        {"campo sin productor", sinProductor, QVariant(), "", ""},
    };
    // Used both as waybill number and as voucher number, and raised after each case. The rows of
    // earlier cases stay in the table, so a repeated number would make the lookup ambiguous.
    qint64 vale = 910;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        crearCartaPorte(CartaPortePrueba(1, vale).emision(Hoy()).especie(2).transportista(t).kilos(30000).vale(vale, 1500).origen(c.origen)
                            .columna("DestCampoId", c.destino));
        GrabadorReportes::Guardia reportes;
        ASSERT_TRUE(ClsCartasPorte().GetValeAcarreo(vale));
        ASSERT_EQ(reportes->Pedidos.size(), 1u);
        EXPECT_EQ(FilasTexto(reportes->Pedidos.at(0).Filas, {"Origen", "Destino"}),
                  QStringList{QStringLiteral("%1|%2").arg(QLatin1String(c.textoOrigen), QLatin1String(c.textoDestino))});
        ++vale;
    }
}

TEST_P(CartasDerivadas, LaPrimeraPesadaNumeraSoloLaQueNoTiene) {
    // The highest weighing number in the table is 7, on the other waybill, so this one must
    // receive 8. The one that already has 7 is printed again without changing it.
    const qint64 sin = crearCartaPorte(CartaPortePrueba(1, 41).emision(Hoy()).especie(2));
    const qint64 con = crearCartaPorte(CartaPortePrueba(1, 42).emision(Hoy()).especie(2).columna("Pesada", 7));
    GrabadorReportes::Guardia reportes;
    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetByKey(sin));
    ASSERT_TRUE(cp.GetPrimerPesada(true));
    EXPECT_EQ(Columna(sin, "Pesada").toLongLong(), 8);
    ASSERT_TRUE(cp.GetByKey(con));
    ASSERT_TRUE(cp.GetPrimerPesada(false));
    EXPECT_EQ(Columna(con, "Pesada").toLongLong(), 7);
    EXPECT_EQ(reportes->Pedidos.size(), 2u);
    // En una tabla sin pesadas la primera es la 1.
    basConexiones::EjecutarDirecto("UPDATE CartasPorte SET Pesada = NULL");
    // Loaded again because the update went straight to the table, and the record in memory was
    // read while the number was still 7.
    ASSERT_TRUE(cp.GetByKey(con));
    ASSERT_TRUE(cp.GetPrimerPesada(true));
    EXPECT_EQ(Columna(con, "Pesada").toLongLong(), 1);
}

TEST_P(CartasDerivadas, LasPesadasSinFilasAvisan) {
    GrabadorReportes::Guardia reportes;
    dialogos().Limpiar();
    // The fixture creates no waybills, so the range is empty. The result must be false with a
    // message shown and no print request, not an empty report.
    EXPECT_FALSE(ClsCartasPorte().GetPesadas(QDate(2024, 1, 1), QDate(2024, 1, 31), 0, 0, 0));
    EXPECT_TRUE(reportes->Pedidos.empty());
    EXPECT_TRUE(Mostro(dialogos(), "No existen registros"));
}

TEST_P(CartasDerivadas, LaTablaDeTarifasAgrupaLosTramosDeIgualTarifa) {
    Grilla g;
    g.SetRows(5);
    g.SetTextMatrix(3, 0, "sin tocar");
    ClsCartasPorte cp;
    cp.GetTablaTarifas(&g);   // sin tarifas la grilla queda como estaba
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.TextMatrix(3, 0), "sin tocar");

    int id = 1;
    // Neighbouring distances with the same rate are joined: 10 and 20 at 100 become 10-20. A
    // distance alone in its group is still written as a range, hence 30-30 for the rate of 150.
    for (const auto& [km, tarifa] : std::vector<std::pair<int, int>>{{10, 100}, {20, 100}, {30, 150}})
        crearFila("Tarifas", "TarifaId", {{"TarifaId", id++}, {"TIPOTarifa", 1}, {"KM", km}, {"tarifa", tarifa}});
    // Rates of this type are listed by locality under their own title, so the row shows ROLDAN and
    // not its 5 kilometres.
    crearFila("Tarifas", "TarifaId", {{"TarifaId", id++}, {"TIPOTarifa", 3}, {"KM", 5}, {"Localidad", "ROLDAN"}, {"tarifa", 80}});
    cp.GetTablaTarifas(&g);
    // Seven rows: the top one, the column headings in row 1, a title with two ranges in rows 2 to
    // 4, and a title with one locality in rows 5 and 6. The five rows set earlier do not limit the
    // table.
    ASSERT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.TextMatrix(1, 0), "KM/Localidad");
    EXPECT_EQ(g.TextMatrix(1, 2), "Tarifa");
    EXPECT_EQ(g.TextMatrix(2, 0), "Chacra - Galpon");
    EXPECT_TRUE(g.CellFontBold(2, 3));
    EXPECT_EQ(g.CellBackColor(2, 0), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(g.TextMatrix(3, 0), "10-20");
    EXPECT_EQ(g.TextMatrix(3, 2), "100.00");
    EXPECT_EQ(g.TextMatrix(4, 0), "30-30");
    EXPECT_EQ(g.TextMatrix(4, 2), "150.00");
    EXPECT_EQ(g.TextMatrix(5, 0), "Planta");
    EXPECT_EQ(g.TextMatrix(6, 0), "ROLDAN");
    // The rate is looked up by exact distance: 20 gives 100, while 25, between two loaded
    // distances, gives zero. The ranges shown in the grid are not used to fill gaps.
    EXPECT_EQ(cp.GetTarifa(20), Importe(100));
    EXPECT_EQ(cp.GetTarifa(25), Importe());
}

// ---- transferencias y fijaciones

TEST_P(CartasDerivadas, UnaTransferenciaParcialYSuAnulacion) {
    const qint64 carta = Grabada(2, 600, 10000, contrato);
    clsCtaCteKg kg;
    // The order is date, source contract, target contract, kilos moved, kilos left and waybill.
    // Moved plus left must equal what the source held: 4000 and 6000 out of 10000.
    const std::vector<clsCtaCteKg::CartaMovida> parte{{Hoy(), contrato, destino, Importe(4000), Importe(6000), carta}};
    const qint64 nro = kg.GrabarTransferencias(parte, contrato, destino);
    EXPECT_EQ(nro, 1);
    EXPECT_EQ(Kg(Columna(carta, "SaldoKgAplic")), Importe(6000));
    EXPECT_EQ(DebeEn(carta, contrato), Importe(6000));
    EXPECT_EQ(DebeEn(carta, destino), Importe(4000));
    // La copia lleva las demás columnas del renglón de origen.
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteKg WHERE CartaPorteId = ? AND ContratoId = ? AND TipoMovimientoId = 1 AND Nro = 600 "
                      "AND Prefijo = 1 AND confirmado = 0",
                      {carta, destino}),
              1);
    // The delivered totals kept on each contract must follow the movements, or the contracts would
    // disagree with the kilo account.
    EXPECT_EQ(Kg(ValorConsulta("SELECT KgEntregadosConf FROM Contratos WHERE ContratoId = ?", {contrato})), Importe(6000));
    EXPECT_EQ(Kg(ValorConsulta("SELECT KgEntregadosConf FROM Contratos WHERE ContratoId = ?", {destino})), Importe(4000));

    // Una segunda transferencia parcial de la misma carta al mismo contrato: anular la primera deja la segunda.
    EXPECT_EQ(kg.GrabarTransferencias({{Hoy(), contrato, destino, Importe(1000), Importe(5000), carta}}, contrato, destino), 2);
    const qint64 primera = Cuantos("SELECT MIN(TransferenciaId) FROM Transferencias");
    // Cancelling gives back only its own 4000: contrato goes from 5000 to 9000 and destino from
    // 5000 to 1000. Restoring the earlier balance of 10000 would have wiped out the second
    // transfer.
    ASSERT_TRUE(kg.AnularTransferencia(primera));
    EXPECT_EQ(Kg(Columna(carta, "SaldoKgAplic")), Importe(9000));
    EXPECT_EQ(DebeEn(carta, contrato), Importe(9000));
    EXPECT_EQ(DebeEn(carta, destino), Importe(1000));
    // The cancelled row is not deleted. Its two contract ids are replaced by the mark, so it no
    // longer matches a real contract and its kilos drop out of sums made by contract.
    EXPECT_EQ(ValorConsulta("SELECT ContratoOrigenId FROM Transferencias WHERE TransferenciaId = ?", {primera}).toString(), Marca(contrato));
    EXPECT_EQ(ValorConsulta("SELECT ContratoDestinoId FROM Transferencias WHERE TransferenciaId = ?", {primera}).toString(), Marca(destino));
    // La anulada no sale en el listado.
    Recordset r = kg.GetResumenTransferencias(Hoy(), Hoy(), 0, 0, 0);
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Valor("Nro").toString(), "0001-00000600");
    EXPECT_EQ(Kg(r.Valor("Kg")), Importe(1000));
    // La otra vuelve toda: la carta queda como al principio.
    ASSERT_TRUE(kg.AnularTransferencia(primera + 1));
    EXPECT_EQ(Kg(Columna(carta, "SaldoKgAplic")), Importe(10000));
    EXPECT_EQ(DebeEn(carta, contrato), Importe(10000));
    // With nothing left in the target its row must be gone, not kept with zero kilos.
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteKg WHERE CartaPorteId = ? AND ContratoId = ?", {carta, destino}), 0);
}

TEST_P(CartasDerivadas, UnaTransferenciaEnteraYSuAnulacionMuevenCartaYRenglones) {
    const qint64 carta = Grabada(2, 610, 7000, contrato);
    clsCtaCteKg kg;
    // Nothing is left behind, so there is no split: the waybill itself changes contract and its
    // rows go with it. Compare the partial case, where the rows are divided between the two.
    kg.GrabarTransferencias({{Hoy(), contrato, destino, Importe(7000), Importe(), carta}}, contrato, destino);
    EXPECT_EQ(Columna(carta, "ContratoId").toLongLong(), destino);
    EXPECT_EQ(DebeEn(carta, destino), Importe(7000));
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CtaCteKg WHERE CartaPorteId = ? AND ContratoId = ?", {carta, contrato}), 0);
    // A whole transfer leaves SaldoOrigen null. Its cancellation must then take the waybill back
    // to the source contract and not just return some kilos.
    EXPECT_TRUE(ValorConsulta("SELECT SaldoOrigen FROM Transferencias").isNull());
    ASSERT_TRUE(kg.AnularTransferencia(Cuantos("SELECT MAX(TransferenciaId) FROM Transferencias")));
    EXPECT_EQ(Columna(carta, "ContratoId").toLongLong(), contrato);
    EXPECT_EQ(DebeEn(carta, contrato), Importe(7000));
}

TEST_P(CartasDerivadas, LasListasVaciasYLasTransferenciasQueNoEstanNoEscribenNada) {
    clsCtaCteKg kg;
    // Two empty lists and one id that does not exist, each wrapped in a function so that one loop
    // applies the same check. Each must throw; returning quietly counts as a failure.
    for (const auto& grabar : std::vector<std::function<void()>>{[&] { kg.GrabarTransferencias({}, contrato, destino); },
                                                                 [&] { kg.GrabarAplicacionFijacion({}, contrato, 0); },
                                                                 [&] { kg.AnularTransferencia(12345); }}) {
        try {
            grabar();
            ADD_FAILURE() << "no se rechazó";
        } catch (const ErrorErp& e) {
            EXPECT_TRUE(e.Description == "No hay cartas de porte para procesar" || e.Description == "La transferencia no existe") << e.Description.toStdString();
        }
    }
    // Neither count can be negative, so a sum of zero proves that both tables are empty.
    EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM Transferencias") + Cuantos("SELECT COUNT(*) FROM TransferenciasFijacion"), 0);
}

TEST_P(CartasDerivadas, UnaCartaAplicadaEnParteSeOfreceConLoQueLeQueda) {
    const qint64 carta = Grabada(2, 620, 10000, contrato);
    const qint64 entera = Grabada(2, 621, 5000, contrato);
    const qint64 fijacion = crearFijacion(FijacionPrueba(contrato, Hoy(), 60000).precio(180));
    clsCtaCteKg kg;
    // The first waybill applies 3000 and keeps 7000; the second applies all its 5000. Both go in
    // one call and share the number returned, 1.
    EXPECT_EQ(kg.GrabarAplicacionFijacion({{Hoy(), contrato, fijacion, Importe(3000), Importe(7000), carta},
                                           {Hoy(), contrato, fijacion, Importe(5000), Importe(), entera}},
                                          0, 0),
              1);
    Recordset r = kg.getCartasPorteAAplicar(contrato);
    // Only the waybill with something left is offered again, and with its 7000, not its original
    // 10000. The fully applied one appears only among those already applied.
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Valor("CartaPorteId").toLongLong(), carta);
    EXPECT_EQ(Kg(r.Valor("KGNetosAplic")), Importe(7000));
    EXPECT_EQ(kg.getCartasPorteAplicadas(contrato, fijacion).RecordCount(), 2);
    // La aplicación no toca la cuenta de kilos.
    EXPECT_EQ(DebeEn(carta, contrato), Importe(10000));
    // Both can still be transferred, including the fully applied one, because fixing and
    // transferring are tracked separately.
    EXPECT_EQ(kg.getCartasPorteATransf(contrato).RecordCount(), 2);
}

// ---- entregadores y humedad

TEST_P(CartasDerivadas, LasCartasDelEntregadorYSuFactura) {
    const qint64 empresa = crearCliente(ClientePrueba("LA EMPRESA").nro(basCartasPorte::CuentaEmpresa));
    const qint64 entregador = crearCliente(ClientePrueba("ENTREGAS SA").nro(60));
    const qint64 soloEmpresa = crearCliente(ClientePrueba("ENTREGAS PROPIAS").nro(61));
    // Loaded and unloaded weights differ on purpose, 25000 against 24500, so that each total shows
    // which of the two it uses.
    const auto carta = [&](qint64 nro, qint64 ent, qint64 dest) {
        return crearCartaPorte(CartaPortePrueba(1, nro).emision(Hoy()).especie(2).columna("EntregadorId", ent).columna("DestinatarioId", dest)
                                   .columna("PesoNetoCarga", 25000).kilos(24500));
    };
    const qint64 a = carta(71, entregador, otro), b = carta(72, entregador, comprador);
    carta(73, entregador, empresa);
    carta(74, soloEmpresa, empresa);
    ClsCartasPorte cp;
    // Two waybills of 25000 loaded kilos give 50000. Waybill 73 has the same deliverer but is
    // addressed to the company's own account and is left out; the other deliverer has only such a
    // waybill and gets zero.
    EXPECT_EQ(cp.GetKgEntregador(Hoy(), Hoy(), entregador, 0), 50000);
    EXPECT_EQ(cp.GetKgEntregador(Hoy(), Hoy(), soloEmpresa, 0), 0);
    EXPECT_EQ(cp.GetResumenEntregadorAp(Hoy(), Hoy(), soloEmpresa, 0, 0).RecordCount(), 0);

    cp.GrabarFacturaEntregador({{a, true, "A 0001-00000123"}, {b, true, "A 0001-00000123"}});
    // The second call sends b unselected but still carrying the invoice text. The flag decides:
    // the number is cleared to null, while a keeps its own.
    cp.GrabarFacturaEntregador({{a, true, "A 0001-00000123"}, {b, false, "A 0001-00000123"}});
    Recordset r = cp.GetResumenEntregadorAp(Hoy(), Hoy(), entregador, 0, 0);
    // Both waybills stay in the summary, with or without invoice; the number only changes what is
    // shown and the selection mark. The kilos here are the 24500 unloaded, unlike the total above.
    ASSERT_EQ(r.RecordCount(), 2);
    EXPECT_EQ(r.Valor("nrofac").toString(), "A 0001-00000123");
    EXPECT_EQ(r.Valor("Seleccion").toInt(), 1);
    EXPECT_EQ(Kg(r.Valor("kilos")), Importe(24500));
    EXPECT_TRUE(Columna(b, "NroFac").isNull());
    cp.GrabarFacturaEntregador({});   // sin renglones no cambia nada
    EXPECT_EQ(Columna(a, "NroFac").toString(), "A 0001-00000123");
}

TEST_P(CartasDerivadas, ElCoeficienteDeHumedadEsSoloElExacto) {
    basConexiones::EjecutarDirecto("INSERT INTO Humedad (ONCCAEspecieId, PjeHumedad, Coef) VALUES (2, 14.5, 1.25), (2, 15, 1.9)");
    ClsCartasPorte cp;
    EXPECT_EQ(cp.GetCoeficiente(Importe::DesdeTexto("14.5"), 2), Importe::DesdeTexto("1.25"));
    EXPECT_EQ(cp.GetCoeficiente(Importe(15), 2), Importe::DesdeTexto("1.9"));
    // 14.7 falls between 14.5 and 15, both loaded, and still gives zero: there is no rounding or
    // interpolation. The last check gives zero too, because the percentage exists only for another
    // species.
    EXPECT_EQ(cp.GetCoeficiente(Importe::DesdeTexto("14.7"), 2), Importe());
    EXPECT_EQ(cp.GetCoeficiente(Importe(15), 3), Importe());
}

// ---- un programa matado mientras cambia destinos y transfiere

TEST_P(CartasDerivadas, UnProgramaMatadoNoDejaCambiosNiTransferenciasAMedias) {
    const qint64 planta = crearCliente(ClientePrueba("PLANTA ROSARIO").nro(50));
    // The seed is fixed so that each run uses the same waits. Where the child is in its work when
    // it is cut still depends on the speed of the machine, so the checks must hold at any point.
    std::mt19937 azar(20261214);
    std::uniform_int_distribution<int> espera(0, 400);
    // Ids the child has reported as done. The set grows over all the cuts, so work confirmed in an
    // early round is checked again after later ones.
    QSet<qint64> informadas;
    // Lo que no está entero: un origen sin sus movimientos y sin su copia (o con ellos y con copia); una
    // copia sin su movimiento de productor, con otros kilos que los suyos, con un saldo que no es lo que
    // le queda en su contrato, o con kilos en el otro contrato que no son los de sus transferencias vivas.
    const auto aMedias = [&] {
        // Collects one line per inconsistent waybill, with its kind and id. An empty list means
        // that nothing was left half done, and a failed comparison prints the culprits.
        QStringList m;
        const auto lista = [&](const char* que, const QString& sql, const QVariantList& v = {}) {
            Recordset r = basConexiones::GetRs(sql, v);
            for (r.MoveFirst(); !r.Eof(); r.MoveNext()) m << QString("%1 %2").arg(que, r.Valor(0).toString());
        };
        // Movement rows plus type 1 copies with the same number must total exactly one. An
        // untouched origin gives 1 + 0 and a finished change 0 + 1; 0 + 0 means lost movements and
        // 1 + 1 a copy saved without moving them.
        lista("origen", "SELECT o.CartaPorteId FROM CartasPorte o WHERE o.TipoCartaPorte = 2 AND "
                        "((SELECT COUNT(*) FROM CtaCteKg k WHERE k.CartaPorteId = o.CartaPorteId) + "
                        "(SELECT COUNT(*) FROM CartasPorte c WHERE c.TipoCartaPorte = 1 AND c.Nro = o.Nro)) <> 1");
        // A transfer splits the 10000 kilos but never changes their sum: moving 4000 leaves 6000
        // in contrato, equal to SaldoKgAplic, and 4000 in destino, equal to its transfers.
        // Cancelled ones carry the mark instead of the contract id, so they do not count. COALESCE
        // turns no rows into 0, since a comparison with NULL would not report the waybill.
        lista("copia", "SELECT c.CartaPorteId FROM CartasPorte c WHERE c.TipoCartaPorte = 1 AND ("
                       "(SELECT COUNT(*) FROM CtaCteProductores p WHERE p.IdTablaOrigen = c.CartaPorteId) <> 1 OR "
                       "(SELECT SUM(Debe) FROM CtaCteKg k WHERE k.CartaPorteId = c.CartaPorteId) <> 10000 OR "
                       "(SELECT SUM(Debe) FROM CtaCteKg k WHERE k.CartaPorteId = c.CartaPorteId AND k.ContratoId = ?) <> c.SaldoKgAplic OR "
                       "COALESCE((SELECT SUM(Debe) FROM CtaCteKg k WHERE k.CartaPorteId = c.CartaPorteId AND k.ContratoId = ?), 0) <> "
                       "COALESCE((SELECT SUM(Kg) FROM Transferencias t WHERE t.CartaPorteId = c.CartaPorteId AND t.ContratoDestinoId = ?), 0))",
              {contrato, destino, destino});
        return m;
    };
    for (int corte = 0; corte < 4; ++corte) {
        SCOPED_TRACE(corte);
        // The child is given the connection string of this test's database and the ids of its
        // rows, so what it writes before being cut is what the queries above examine.
        std::unique_ptr<QProcess> p = LanzarHijo({"cartasporte", bases().Cadena(), "derivadas", QString::number(productor),
                                                  QString::number(contrato), QString::number(destino), QString::number(planta)});
        const QByteArray salida = CortarHijo(*p, static_cast<unsigned long>(espera(azar)));
        // Each finished operation is announced as ok and an id. The first three characters are
        // skipped and trimming removes any line ending left over; other output is ignored.
        for (const QByteArray& l : salida.split('\n'))
            if (l.startsWith("ok ")) informadas.insert(l.mid(3).trimmed().toLongLong());
        basConexiones::CerrarConexiones();   // como un programa que recién arranca
        // What was announced must have survived the cut, so each id is required to exist exactly
        // once.
        for (qint64 id : informadas) EXPECT_EQ(Cuantos("SELECT COUNT(*) FROM CartasPorte WHERE CartaPorteId = ?", {id}), 1) << id;
        EXPECT_EQ(aMedias(), QStringList());
    }
    // Keeps the test from passing without proving anything: had each child been cut before
    // finishing its first operation, the checks on announced ids would have had nothing to look
    // at.
    EXPECT_FALSE(informadas.isEmpty());
    if (!esPostgres()) {
        Recordset ic = basConexiones::GetRs(QStringLiteral("PRAGMA integrity_check"));
        EXPECT_EQ(ic.Fields(0).toString(), QStringLiteral("ok"));
    }
}

} // namespace

// The tests are parameterised, so their bodies run only once the suite is instantiated. It stays
// outside the anonymous namespace, after all the tests.
ERP_INSTANCIAR_MOTORES(CartasDerivadas);
