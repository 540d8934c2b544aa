// La clase de las cartas de porte: la fila y su calidad, las búsquedas (las tres formas de la de
// cartas y las de contratos), los textos de los cuadros de búsqueda y las imágenes.
#include "cereales_prueba.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/basGeneral.h"
#include "grain/basCartasPorte.h"
#include "platform/Grilla.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>

using namespace PantallaPrueba;

namespace {

// The empty derived class gives these tests a suite name of their own, and the last line of the
// file instantiates them by that name. Each test creates its own rows, and the expected lists
// depend on exactly those rows.
class RegistroCartasPorte : public PruebaCartasPorte {};

TEST_P(RegistroCartasPorte, LaCalidadAgregaUnRenglonPorNroYLaFilaRechazaLosTextosLargos) {
    ClsCartasPorte cp;
    EXPECT_NE(NumeroDeError([&] { cp.SetCamposA(1, "Pje", 1); }), 0) << "sin calidad cargada no hay renglones";
    cp.Agregar();
    EXPECT_TRUE(cp.mblnAlta);
    // The first argument is the Nro of the quality line, not a position. The first write to Nro 1
    // creates the line and the next one, for Pje, lands on that same line. Reading a Nro that was
    // never written, such as 3, gives null and not an error.
    cp.SetCamposA(1, "OnccaCalidadId", 4);
    cp.SetCamposA(1, "Pje", "2.5");
    cp.SetCamposA(2, "OnccaCalidadId", 7);
    EXPECT_EQ(cp.CamposA(1, "OnccaCalidadId").toInt(), 4);
    EXPECT_EQ(Importe::Desde(cp.CamposA(1, "Pje")), Importe::DesdeTexto("2.5"));
    EXPECT_EQ(cp.CamposA(2, "OnccaCalidadId").toInt(), 7);
    EXPECT_TRUE(cp.CamposA(3, "OnccaCalidadId").isNull());
    // Once deleted, Nro 2 reads back as null, just like a line that never existed.
    cp.DeleteDetalle(2);
    EXPECT_TRUE(cp.CamposA(2, "OnccaCalidadId").isNull());

    // La fila: un texto más largo que su columna (NroFacVale, 30) se rechaza con su mensaje, sin
    // cortarlo; con el texto que cabe, grabar termina el alta.
    cp.SetCampos("Prefijo", 1);
    cp.SetCampos("Nro", 345);
    // The refused value leaves the row usable: 40 characters raise error 1, then exactly 30, the
    // full width of the column, are accepted and saved by the same object.
    EXPECT_EQ(NumeroDeError([&] { cp.SetCampos("NroFacVale", QString(40, QLatin1Char('X'))); }), 1);
    cp.SetCampos("NroFacVale", QString(30, QLatin1Char('X')));
    ASSERT_TRUE(cp.grabar());
    EXPECT_FALSE(cp.mblnAlta);
    const qint64 id = cp.Campos("CartaPorteId").toLongLong();
    EXPECT_EQ(Columna(id, "NroFacVale").toString(), QString(30, QLatin1Char('X')));
    // Borrar marca la fila.
    cp.Borrar(id);
    EXPECT_EQ(Columna(id, "borrado").toInt(), 1);
}

TEST_P(RegistroCartasPorte, UnaCartaNuevaEsDeClaseSeisConLaOpcionYLaCalidadSeLeeDeLaBase) {
    Opciones::Activar("InstCartaPorteTipo6");
    ClsCartasPorte cp;
    cp.Agregar();
    // The option is read on each Agregar, not when the object is built. The same cp gets 6 while
    // the option is on, and null from the next Agregar once it is off, so nothing carries over
    // from the earlier new row.
    EXPECT_EQ(cp.Campos("TipoCartaPorte").toInt(), 6);
    Opciones::Apagar("InstCartaPorteTipo6");
    cp.Agregar();
    EXPECT_TRUE(cp.Campos("TipoCartaPorte").isNull());

    const qint64 id = crearCartaPorte(CartaPortePrueba(1, 50));
    crearFila("OnccaCalidad", "OnccaCalidadId", {{"OnccaCalidadId", 1}, {"Nombre", "HUMEDAD"}});
    // Nro 2 is inserted before Nro 1 on purpose, so the order checked below has to come from Nro
    // and not from the order of insertion.
    crearFila("CartasPorteCalidad", "CartaPorteCalidadId", {{"CartaPorteId", id}, {"Nro", 2}, {"OnccaCalidadId", 1}, {"Pje", 1.5}});
    crearFila("CartasPorteCalidad", "CartaPorteCalidadId", {{"CartaPorteId", id}, {"Nro", 1}, {"OnccaCalidadId", 9}});
    ASSERT_TRUE(cp.GetByKey(id));
    EXPECT_FALSE(cp.mblnAlta);
    ASSERT_TRUE(cp.FindDetalle());
    EXPECT_EQ(cp.CamposA(2, "OnccaCalidadId").toInt(), 1);
    // Nro 1 points to concept 9, which has no OnccaCalidad row, and has no Pje, so it shows as
    // "|". The line must stay in the list even though its concept is missing. Nro 2 finds concept
    // 1 and gives "HUMEDAD|1.50".
    EXPECT_EQ(FilasTexto(cp.MostrarDetalle(), {"Concepto", "Pje:N"}), (QStringList{"|", "HUMEDAD|1.50"}));
}

TEST_P(RegistroCartasPorte, LaBusquedaPorOmisionDejaAfueraLasDeHaceDosAnios) {
    const qint64 remitenteAnulado = crearCliente(ClientePrueba("ANULADAS").nro(basCartasPorte::CuentaAnulados));
    // The two dates sit on either side of the limit: with the third argument of Find false, a
    // letter issued 730 days ago is left out and one issued 729 days ago still appears.
    const qint64 vieja = crearCartaPorte(CartaPortePrueba(1, 10).emision(Hoy().addDays(-730)));
    const qint64 limite = crearCartaPorte(CartaPortePrueba(1, 9).emision(Hoy().addDays(-729)));
    const qint64 anulada = crearCartaPorte(CartaPortePrueba(2, 3).emision(Hoy()).remitente(remitenteAnulado));
    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetByKey(vieja));
    const BusquedaVista v = ContestarBusqueda(0, [&] { cp.Find(&txt1, &txt2, false); });
    ASSERT_TRUE(v.abrio);
    EXPECT_EQ(v.titulo, "Cartas de Porte");
    // The order follows prefix and number, not date: 1-9 comes before 2-3 although the second was
    // issued today. The prefix is padded to four digits, the number is not, and a letter whose
    // sender has the CuentaAnulados account gets "Anulado" joined to its number.
    EXPECT_EQ(v.Columna(0), (QStringList{QString::number(limite), QString::number(anulada)}));
    EXPECT_EQ(v.Columna(1), (QStringList{"0001", "0002"}));
    EXPECT_EQ(v.Columna(2), (QStringList{"9", "3Anulado"}));
    // Con todos, también la vieja; elegida, pasa a ser la actual.
    const BusquedaVista todas = ContestarBusqueda(-1, [&] { cp.Find(&txt1, &txt2, true, QStringLiteral("10")); });
    // The text "10" does not narrow the list, since all three letters come back.
    EXPECT_EQ(todas.filas.size(), 3);
    ASSERT_TRUE(cp.GetByKey(limite));
    const BusquedaVista elegida = ContestarBusqueda(1, [&] { cp.Find(&txt1, &txt2, true); });
    ASSERT_TRUE(elegida.abrio);
    EXPECT_EQ(txt1.text().toLongLong(), elegida.filas.at(0).at(0).toLongLong());
    EXPECT_EQ(cp.Campos("CartaPorteId").toString(), txt1.text());
}

TEST_P(RegistroCartasPorte, LasUltimasSonLasMasNuevasSinKilosAplicadosOSinValeImpreso) {
    // This caps the short list at two rows. Letter 1 also meets the condition, having neither
    // applied kilos nor a printed voucher, but letters 4 and 2 fill the two places.
    Parametro("CantRegCp", 2);
    crearCartaPorte(CartaPortePrueba(1, 1).emision(QDate(2024, 3, 1)));
    const qint64 segunda = crearCartaPorte(CartaPortePrueba(1, 2).emision(QDate(2024, 3, 5)).columna("valeimpreso", 1));
    // Letter 3 has both the printed voucher and applied kilos, so the short list skips it despite
    // its having the latest date. Its id and that of letter 1 are worked out below as cuarta - 1
    // and segunda - 1, so the four letters must be created in this order with no other letter in
    // between.
    crearCartaPorte(CartaPortePrueba(1, 3).emision(QDate(2024, 3, 9)).columna("valeimpreso", 1).columna("Kgnetosaplic", 30000));
    const qint64 cuarta = crearCartaPorte(CartaPortePrueba(1, 4).emision(QDate(2024, 3, 7)).columna("Kgnetosaplic", 30000));
    ClsCartasPorte cp;
    struct Caso {
        const char* valor;   // el valor de la opción ("" = todos los usuarios; nullptr = apagada)
        bool todos;
        QStringList ids;
    };
    const QString s = QString::number(segunda), c = QString::number(cuarta);
    // With the option on, the order is descending by number, not by date: the full list puts
    // letter 4 (March 7) ahead of letter 3 (March 9). Passing true also lifts the cap of two.
    const Caso casos[] = {
        {"", false, {c, s}},
        {"", true, {c, QString::number(cuarta - 1), s, QString::number(segunda - 1)}},
        {"999", false, {QString::number(segunda - 1), s, QString::number(cuarta - 1), c}},   // otro usuario: por número
    };
    for (const Caso& k : casos) {
        Opciones::Activar("InstBusquedaUltimas", {{QString(), QString::fromLatin1(k.valor)}});
        const BusquedaVista v = ContestarBusqueda(0, [&] { cp.Find(&txt1, &txt2, k.todos); });
        QStringList ids = v.Columna(0);
        EXPECT_EQ(ids, k.ids) << k.valor << k.todos;
    }
}

TEST_P(RegistroCartasPorte, LosCuadrosMuestranElNombreElEstablecimientoOLaCartaAsociada) {
    const qint64 transportista = crearCliente(ClientePrueba("TRANSPORTES O'BRIEN").nro(20).columna("Localidad", "CASILDA"));
    const qint64 camion = crearCamion(CamionPrueba(transportista, "AB123CD"));
    const qint64 planta = crearFila("ClientesCampos", "ClienteCampoId", {{"ClienteId", transportista}, {"Nombre", "PLANTA SUR"},
                                                                         {"NroEstablecimiento", "8214050"}});
    const qint64 asociada = crearCartaPorte(CartaPortePrueba(3, 77));
    // ProductorId 999 matches no client and RemitenteId is left unset. These are the two different
    // ways of having no party, and both must give an empty text below.
    const qint64 id = crearCartaPorte(CartaPortePrueba(1, 5).transportista(transportista).camion(camion).especie(2)
                                          .columna("PlantaId", planta).columna("CPAsociadaId", asociada).columna("ProductorId", 999));
    ClsCartasPorte cp;
    EXPECT_TRUE(cp.PosicionarTxt("Clientes", "TransportistaId").isEmpty()) << "sin fila";
    ASSERT_TRUE(cp.GetByKey(id));
    // The first word is the table and an optional second word picks the column to show, so
    // "clientes Localidad" gives CASILDA where "Clientes" alone gives the name. Case does not
    // matter in the table name. A letter is shown as prefix in four digits plus number in eight: 3
    // and 77 become 000300000077.
    const struct {
        const char* tabla;
        const char* columna;
        const char* texto;
    } casos[] = {
        {"Clientes", "TransportistaId", "TRANSPORTES O'BRIEN"},
        {"clientes Localidad", "TransportistaId", "CASILDA"},
        {"ClientesCamiones", "ClienteCamionId", "AB123CD"},
        {"ClientesCampos", "PlantaId", "8214050"},
        {"CartasPorte", "CPAsociadaId", "000300000077"},
        {"ONCCAEspecies", "ONCCAEspecieId", "MAIZ"},
        {"Clientes", "ProductorId", ""},        // la parte no existe
        {"Clientes", "RemitenteId", ""},        // la columna está vacía
    };
    for (const auto& c : casos) EXPECT_EQ(cp.PosicionarTxt(c.tabla, c.columna), QLatin1String(c.texto)) << c.tabla << " " << c.columna;
    // Una tabla fuera de la lista o una columna que no es de la tabla: un error, antes de leer nada.
    QString texto;
    EXPECT_EQ(NumeroDeError([&] { cp.PosicionarTxt("Usuarios", "TransportistaId"); }, nullptr, &texto), Err::Negocio);
    EXPECT_TRUE(texto.contains("Usuarios"));
    EXPECT_NE(NumeroDeError([&] { cp.PosicionarTxt("Clientes PassWord; DROP", "TransportistaId"); }), 0);
    EXPECT_NE(NumeroDeError([&] { cp.PosicionarTxt("Clientes", "NoExiste"); }), 0);
    // This goes from account number to client id. For CuentaEmpresa, under which this test creates
    // no client, the answer is 0.
    EXPECT_EQ(basCartasPorte::ClienteIdDeCuenta(20), transportista);
    EXPECT_EQ(basCartasPorte::ClienteIdDeCuenta(basCartasPorte::CuentaEmpresa), 0);
}

TEST_P(RegistroCartasPorte, LasBusquedasDeContratosNoMuevenLaCartaYLaGrillaLosLista) {
    const qint64 comprador = crearCliente(ClientePrueba("ACEITERA DEL PARANA"));
    const qint64 corredor = crearCliente(ClientePrueba("CORREDOR ROSARINO"));
    crearFila("Contratos", "ContratoId", {{"NroContrato", "C-200"}, {"CompradorId", comprador}, {"CorredorId", corredor}, {"Kg", 500000}});
    const qint64 carta = crearCartaPorte(CartaPortePrueba(1, 8));
    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetByKey(carta));
    const BusquedaVista porCodigo = ContestarBusqueda(1, [&] { cp.FindCod(&txt1, &txt2, &txt3, "C"); });
    EXPECT_EQ(porCodigo.titulo, "Contratos");
    EXPECT_EQ(porCodigo.titulos.mid(1), (QStringList{"NroContato", "Nombre"}));
    // FindCod and FindNom fill the same boxes in opposite order: here the number goes to txt2 and
    // the buyer to txt3, and with FindNom the buyer goes to txt2 and the number to txt3.
    EXPECT_EQ(txt2.text(), "C-200");
    EXPECT_EQ(txt3.text(), "ACEITERA DEL PARANA");
    ContestarBusqueda(1, [&] { cp.FindNom(&txt1, &txt2, &txt3, "A"); });
    EXPECT_EQ(txt2.text(), "ACEITERA DEL PARANA");
    EXPECT_EQ(txt3.text(), "C-200");
    // Un texto con comillas se busca tal como se escribió.
    const qint64 otro = crearCliente(ClientePrueba("O'BRIEN CEREALES"));
    crearFila("Contratos", "ContratoId", {{"NroContrato", "C-300"}, {"CompradorId", otro}, {"CorredorId", corredor}});
    const BusquedaVista comillas = ContestarBusqueda(-1, [&] { cp.FindNom(&txt1, &txt2, &txt3, "O'B"); });
    ASSERT_TRUE(comillas.abrio);
    EXPECT_EQ(txt2.text(), "O'BRIEN CEREALES");
    EXPECT_EQ(txt3.text(), "C-300");
    // Unlike Find, which loads the chosen letter, choosing a contract leaves the loaded letter as
    // it was.
    EXPECT_EQ(cp.Campos("CartaPorteId").toLongLong(), carta);
    Grilla g;
    cp.Cargar_Grilla(g);
    // Three rows are the heading, row 0, plus the two contracts. Columns 1, 2 and 3 hold number,
    // buyer and broker.
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 1), "C-200");
    EXPECT_EQ(g.TextMatrix(2, 2), "O'BRIEN CEREALES");
    EXPECT_EQ(g.TextMatrix(1, 3), "CORREDOR ROSARINO");
}

TEST_P(RegistroCartasPorte, UnaImagenVuelveIgualYNoDejaArchivos) {
    const qint64 id = crearCartaPorte(CartaPortePrueba(1, 12));
    QImage foto(8, 6, QImage::Format_RGB32);
    foto.fill(Qt::darkGreen);
    const QString origen = basGeneral::RutaLocalParaEscribir(QStringLiteral("c:\\tmp\\Imagen1.jpg"));
    // setImagen receives only a column name, so the file has to be waiting at this path
    // beforehand. The content is PNG despite the jpg extension, which works because the bytes are
    // stored as they are and compared whole further down.
    ASSERT_TRUE(foto.save(origen, "PNG"));
    QFile f(origen);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();

    ClsCartasPorte cp;
    ASSERT_TRUE(cp.GetByKey(id));
    // Una columna que no es de imagen no se toca.
    EXPECT_EQ(NumeroDeError([&] { cp.setImagen("Observaciones"); }), Err::Negocio);
    EXPECT_EQ(NumeroDeError([&] { cp.setImagen("Imagen9"); }), Err::Negocio);
    EXPECT_TRUE(QFile::exists(origen));
    // The column name is accepted in lower case, and the image is read back below as Imagen1.
    cp.setImagen("imagen1");
    EXPECT_FALSE(QFile::exists(origen)) << "el archivo tomado se borra";
    // Sin el archivo: el mensaje, y la imagen ya tomada queda.
    QString texto;
    EXPECT_EQ(NumeroDeError([&] { cp.setImagen("Imagen2"); }, nullptr, &texto), Err::Negocio);
    EXPECT_EQ(texto, "No se encontró el archivo de la imagen");
    ASSERT_TRUE(cp.grabar());

    // A second object reads the letter again, so the bytes compared come from the saved row and
    // not from what cp still holds in memory.
    ClsCartasPorte leida;
    ASSERT_TRUE(leida.GetByKey(id));
    EXPECT_EQ(leida.Campos("Imagen1").toByteArray(), bytes);
    EXPECT_TRUE(leida.Campos("Imagen2").isNull());
    const QStringList antes = QDir(Entorno::CarpetaDatos()).entryList(QDir::Files);
    QLabel imagen;
    imagen.setText("vieja");
    leida.showimagen("Imagen1", &imagen);
    ASSERT_FALSE(imagen.pixmap().isNull());
    EXPECT_EQ(imagen.pixmap().size(), QSize(8, 6));
    EXPECT_EQ(QDir(Entorno::CarpetaDatos()).entryList(QDir::Files), antes) << "el archivo temporal se borró";
    // The label still holds the first picture here, so a null pixmap shows that an empty column
    // clears the label instead of leaving the previous image on screen.
    leida.showimagen("Imagen2", &imagen);
    EXPECT_TRUE(imagen.pixmap().isNull());
}

} // namespace

// TEST_P only defines the test bodies; without this instantiation they would have no parameters to
// run with. The name must match the fixture class.
ERP_INSTANCIAR_MOTORES(RegistroCartasPorte);
