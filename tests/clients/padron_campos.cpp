// Los establecimientos de una parte abiertos desde la ventana del padrón, fuera de pantalla y en
// los dos motores: la localidad de la ONCCA con su partido y su provincia (al elegirla y en cada
// fila que se muestra), un solo domicilio fiscal por parte en una sola transacción, el CUIT, la
// baja de la opción CamposConBaja y las búsquedas que usan las pantallas de cereales.
#include "padron_prueba.h"
#include "clients/FrmClientesCampos.h"
#include "clients/clsClientesCampos.h"
#include "core/abm/clsABM.h"
#include "core/base/Formato.h"
#include "core/sesion/Opciones.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace padron_prueba;
using namespace PantallaPrueba;
using basConexiones::EjecutarDirecto;

namespace {

class CamposPadron : public PruebaSubregistros {
protected:
    void SetUp() override {
        PruebaSubregistros::SetUp();
        EjecutarDirecto("INSERT INTO ONCCAProvincias (ONCCAProvinciaId, Nombre) VALUES (3, 'CORDOBA'), (12, 'SANTA FE')");
        EjecutarDirecto("INSERT INTO ONCCAPartidos (ONCCAPartidoId, Nombre) VALUES (3049, 'MARCOS JUAREZ'), (12014, 'CASEROS')");
        EjecutarDirecto("INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) VALUES "
                        "(21405, 'CASILDA', 12, 12014), (21412, 'SANFORD', 12, 12014), (30410, 'MARCOS JUAREZ', 3, 3049), "
                        "(21999, 'SOLDINI', 12, 99999)");
    }
    /// Un establecimiento de la parte, con sus columnas.
    static qint64 Campo(qint64 cliente, const QString& nombre, const QVariant& localidad, QMap<QString, QVariant> columnas = {}) {
        columnas["Nombre"] = nombre;
        columnas["ONCCALocalidadId"] = localidad;
        return Fila(padron_prueba::Campos, cliente, columnas);
    }
    static QVariant Columna(qint64 campo, const QString& columna) {
        return ValorConsulta(QStringLiteral("SELECT %1 FROM ClientesCampos WHERE ClienteCampoId = ?").arg(columna), {campo});
    }
    /// El domicilio fiscal de cada establecimiento (Null como 0), en el orden dado.
    static QList<int> Fiscales(const QList<qint64>& campos) {
        QList<int> r;
        for (qint64 c : campos) r << Columna(c, "EsDomicilioFiscal").toInt();
        return r;
    }
    /// La ventana de los establecimientos abierta desde el padrón con el botón dado (con la fila
    /// elegida antes en su grilla, si se da).
    FrmClientesCampos* DesdeElPadron(FrmClientes* w, int boton, int fila = 0) {
        Activar(w);
        if (fila > 0) w->FgrData(padron_prueba::Campos.grilla)->SetRow(fila);
        w->CmdTabAux(boton)->click();
        return qobject_cast<FrmClientesCampos*>(Abierta(padron_prueba::Campos.ventana));
    }
    /// Tilda o destilda una casilla como el usuario (la casilla queda con el foco).
    static void Marcar(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }
    static QString Estado(FrmSubregistro* v) { return v->Form().lblEstado->text(); }
};

TEST_P(CamposPadron, LaLocalidadLlenaPartidoYProvinciaYCadaFilaMuestraLosSuyos) {
    const qint64 a = Campo(gomez, "A CAMPO", 21405);
    const qint64 b = Campo(gomez, "B CAMPO", 30410);
    FrmClientes* w = Abrir();
    FrmClientesCampos* v = DesdeElPadron(w, padron_prueba::Campos.agregar);
    ASSERT_NE(v, nullptr);
    const FormularioABM& f = v->Form();
    EXPECT_EQ(v->windowTitle(), "Establecimientos");
    EXPECT_EQ(Estado(v), "Agregando...");
    EXPECT_EQ(v->Txt(0)->text(), "");
    EXPECT_FALSE(v->Txt(0)->isEnabled());
    EXPECT_FALSE(v->Txt(1)->isEnabled());

    // Una letra en la localidad: las de la ONCCA que empiezan con ella; la elegida trae su partido y provincia.
    const BusquedaVista vista = ContestarBusqueda(1, [&] { QTest::keyClick(f.TxtBuscar[1], 's'); });
    ASSERT_TRUE(vista.abrio);
    EXPECT_EQ(vista.titulo, "Localidades");
    EXPECT_EQ(vista.Columna(1), (QStringList{"SANFORD", "SOLDINI"}));
    EXPECT_EQ(f.TxtBuscar[1]->text(), "SANFORD");
    EXPECT_EQ(v->Txt(0)->text(), "CASEROS");
    EXPECT_EQ(v->Txt(1)->text(), "SANTA FE");
    EXPECT_EQ(v->Txt(1)->property("Tag").toInt(), 12);
    Activar(v);   // la búsqueda (modal) se cerró
    Tipear(f.TxtData[1], "la loma");
    Pulsar(f.CmdABM[0]);
    ASSERT_EQ(Estado(v), "Consultando...");
    const qint64 nuevo = ValorConsulta("SELECT ClienteCampoId FROM ClientesCampos WHERE Nombre = 'LA LOMA'").toLongLong();
    EXPECT_EQ(Columna(nuevo, "ONCCALocalidadId").toInt(), 21412);
    EXPECT_EQ(Columna(nuevo, "ClienteId").toLongLong(), gomez);
    EXPECT_EQ(v->Txt(0)->text(), "CASEROS") << "después de grabar";

    // Navegar, la búsqueda y el doble clic en la grilla: cada fila con su partido y su provincia.
    Pulsar(f.CmdABM[4]);
    EXPECT_EQ(v->Clase()->Campos("ClienteCampoId").toLongLong(), a);
    EXPECT_EQ(v->Txt(0)->text(), "CASEROS");
    Pulsar(f.CmdABM[6]);
    EXPECT_EQ(v->Clase()->Campos("ClienteCampoId").toLongLong(), b);
    EXPECT_EQ(f.TxtBuscar[1]->text(), "MARCOS JUAREZ");
    EXPECT_EQ(v->Txt(0)->text(), "MARCOS JUAREZ");
    EXPECT_EQ(v->Txt(1)->text(), "CORDOBA");
    ContestarBusqueda(1, [&] { Pulsar(f.CmdABM[3]); });
    EXPECT_EQ(v->Clase()->Campos("ClienteCampoId").toLongLong(), a);
    EXPECT_EQ(v->Txt(1)->text(), "SANTA FE");
    Grilla* g = v->FgrData();
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(0, 4), "Partido");
    g->SetRow(2);
    emit g->DblClick();
    EXPECT_EQ(v->Txt(1)->text(), "CORDOBA");

    // Sin localidad, o sin partido, se graba pero no se lista (ni en la búsqueda, sin localidad).
    Campo(gomez, "SIN LOCALIDAD", QVariant());
    Campo(gomez, "SIN PARTIDO", 21999);
    v->Clase()->Cargar_Grilla(*g);
    EXPECT_EQ(g->Rows(), 4);
    EXPECT_EQ(ContestarBusqueda(0, [&] { Pulsar(f.CmdABM[3]); }).filas.size(), 4);

    // Editar desde la grilla del padrón: la fila con los suyos, y "&Cancelar" los repone.
    v->close();
    QApplication::processEvents();
    v = DesdeElPadron(w, padron_prueba::Campos.editar, 2);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Estado(v), "Editando...");
    EXPECT_EQ(v->Clase()->Campos("ClienteCampoId").toLongLong(), b);
    EXPECT_EQ(v->Txt(0)->text(), "MARCOS JUAREZ");
    ContestarBusqueda(1, [&] { QTest::keyClick(v->Form().TxtBuscar[1], 'c'); });
    EXPECT_EQ(v->Txt(0)->text(), "CASEROS");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(v->Form().CmdABM[1]);
    EXPECT_EQ(Estado(v), "Consultando...");
    EXPECT_EQ(v->Txt(1)->text(), "CORDOBA");
    EXPECT_EQ(Columna(b, "ONCCALocalidadId").toInt(), 30410);
}

TEST_P(CamposPadron, UnSoloDomicilioFiscalPorParte) {
    const qint64 a = Campo(gomez, "A CAMPO", 21405, {{"EsDomicilioFiscal", 1}});
    const qint64 b = Campo(gomez, "B CAMPO", 21405, {{"EsDomicilioFiscal", 0}});
    const qint64 ajeno = Campo(perez, "AJENO", 21405, {{"EsDomicilioFiscal", 1}});

    // Desde la ventana: uno nuevo marcado quita la marca de los otros de la parte, no de otra parte.
    FrmClientes* w = Abrir();
    FrmClientesCampos* v = DesdeElPadron(w, padron_prueba::Campos.agregar);
    ASSERT_NE(v, nullptr);
    const FormularioABM& f = v->Form();
    Tipear(f.TxtData[1], "nuevo");
    Marcar(f.ChkData[0]);
    Pulsar(f.CmdABM[0]);
    ASSERT_EQ(Estado(v), "Consultando...");
    const qint64 nuevo = ValorConsulta("SELECT ClienteCampoId FROM ClientesCampos WHERE Nombre = 'NUEVO'").toLongLong();
    EXPECT_EQ(Fiscales({a, b, nuevo, ajeno}), (QList<int>{0, 0, 1, 1}));
    EXPECT_TRUE(f.ChkData[0]->isChecked());

    // Con la clase: editar uno y marcarlo, o grabar uno sin marca.
    struct Caso {
        const char* nombre;
        QList<qint64> marcados;   // los que tienen la marca antes
        qint64 campo;             // el que se graba
        int marca;                // lo que se escribe en EsDomicilioFiscal (-1: no se toca)
        QList<int> despues;       // a, b, nuevo, ajeno
    };
    const Caso casos[] = {
        {"marcar otro", {a}, b, 1, {0, 1, 0, 1}},
        {"sin marca no cambia los otros", {a}, b, -1, {1, 0, 0, 1}},
        {"desmarcar", {a}, a, 0, {0, 0, 0, 1}},
        {"el marcado que se vuelve a grabar", {a, nuevo}, nuevo, -1, {0, 0, 1, 1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjecutarDirecto("UPDATE ClientesCampos SET EsDomicilioFiscal = 0 WHERE ClienteId = ?", {gomez});
        for (qint64 m : c.marcados) EjecutarDirecto("UPDATE ClientesCampos SET EsDomicilioFiscal = 1 WHERE ClienteCampoId = ?", {m});
        clsClientesCampos clase;
        clase.mlngFiltro = gomez;
        ASSERT_TRUE(clase.GetByKey(c.campo));
        clase.SetCampos("CalleRuta", QStringLiteral("RUTA %1").arg(c.campo));
        if (c.marca >= 0) clase.SetCampos("EsDomicilioFiscal", c.marca);
        EXPECT_TRUE(clase.grabar());
        EXPECT_EQ(Fiscales({a, b, nuevo, ajeno}), c.despues);
    }

    // Nada exige un domicilio fiscal; getDomicilioFiscal lo encuentra si lo hay.
    clsClientesCampos clase;
    ASSERT_TRUE(clase.getDomicilioFiscal(gomez));
    EXPECT_EQ(clase.Campos("ClienteCampoId").toLongLong(), nuevo);
    EjecutarDirecto("UPDATE ClientesCampos SET EsDomicilioFiscal = 0");
    EXPECT_FALSE(clase.getDomicilioFiscal(gomez));
}

TEST_P(CamposPadron, UnaGrabacionQueFallaNoDejaNingunCambio) {
    // La marca de los otros y la fila van juntas: si falla una (un índice único de la prueba lo
    // fuerza), la otra tampoco queda; la ventana sigue agregando con lo tipeado y, sin la falla,
    // la misma fila se graba.
    struct Caso {
        const char* falla;
        const char* indice;
        const char* nombre;   // el nombre tipeado
    };
    const Caso casos[] = {
        {"la marca de los otros", "CREATE UNIQUE INDEX ux_prueba_fiscal ON ClientesCampos (ClienteId, EsDomicilioFiscal)", "nuevo"},
        {"la fila", "CREATE UNIQUE INDEX ux_prueba_nombre ON ClientesCampos (ClienteId, Nombre)", "a campo"},
    };
    FrmClientes* w = Abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.falla);
        EjecutarDirecto("DELETE FROM ClientesCampos");
        const qint64 a = Campo(gomez, "A CAMPO", 21405, {{"EsDomicilioFiscal", 1}});
        Campo(gomez, "B CAMPO", 21405, {{"EsDomicilioFiscal", 0}});
        EjecutarDirecto(c.indice);
        FrmClientesCampos* v = DesdeElPadron(w, padron_prueba::Campos.agregar);
        ASSERT_NE(v, nullptr);
        const FormularioABM& f = v->Form();
        Tipear(f.TxtData[1], c.nombre);
        Tipear(f.TxtData[2], "ruta 8");
        Marcar(f.ChkData[0]);
        dialogos().Limpiar();
        Pulsar(f.CmdABM[0]);
        EXPECT_FALSE(dialogos().Mostrados().empty()) << "la falla se muestra";
        EXPECT_EQ(Estado(v), "Agregando...");
        EXPECT_EQ(f.TxtData[2]->text(), "RUTA 8");
        EXPECT_EQ(Filas(padron_prueba::Campos), 2);
        EXPECT_EQ(Columna(a, "EsDomicilioFiscal").toInt(), 1);

        EjecutarDirecto(QStringLiteral("DROP INDEX %1").arg(QString(c.indice).section(' ', 3, 3)));
        Pulsar(f.CmdABM[0]);
        EXPECT_EQ(Estado(v), "Consultando...");
        EXPECT_EQ(Filas(padron_prueba::Campos, "EsDomicilioFiscal = 1"), 1);
        EXPECT_EQ(Filas(padron_prueba::Campos, "CalleRuta = 'RUTA 8' AND EsDomicilioFiscal = 1"), 1);
        delete v;
    }
}

TEST_P(CamposPadron, ElCuitDelEstablecimiento) {
    const qint64 a = Campo(gomez, "A CAMPO", 21405, {{"cuit", "30-70123456-8"}});
    struct Caso {
        const char* tipeado;
        int respuesta;            // a la pregunta del dígito verificador (0: no pregunta)
        const char* mensaje;      // lo que se muestra ("" nada)
        const char* cuadro;       // el cuadro al dejarlo
        const char* guardado;     // la columna después de grabar
    };
    const Caso casos[] = {
        {"20123456786", 0, "", "20-12345678-6", "20-12345678-6"},
        {"2-012345678-6", 0, "", "20-12345678-6", "20-12345678-6"},
        {"20-12345678-6", 0, "", "20-12345678-6", "20-12345678-6"},
        {"2012345678", 0, "CUIT mal ingresado", "", "30-70123456-8"},
        {"201234567866", 0, "CUIT mal ingresado", "", "30-70123456-8"},
        {"20123456780", Dialogos::RespSi, "Cuit mal ingresado. Ingresa de todos modos?", "20-12345678-0", "20-12345678-0"},
        {"20123456780", Dialogos::RespNo, "Cuit mal ingresado. Ingresa de todos modos?", "", ""},
    };
    FrmClientes* w = Abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipeado) + " " + std::to_string(c.respuesta));
        EjecutarDirecto("UPDATE ClientesCampos SET cuit = '30-70123456-8'");
        FrmClientesCampos* v = DesdeElPadron(w, padron_prueba::Campos.editar, 1);
        ASSERT_NE(v, nullptr);
        const FormularioABM& f = v->Form();
        ASSERT_EQ(f.TxtData[7]->text(), "30-70123456-8");
        f.TxtData[7]->clear();
        Tipear(f.TxtData[7], c.tipeado);
        dialogos().Limpiar();
        if (c.respuesta) dialogos().ResponderMensaje(c.respuesta);
        Dejar(f.TxtData[2]);
        if (*c.mensaje) {
            EXPECT_TRUE(Mostro(dialogos(), c.mensaje));
        } else {
            EXPECT_TRUE(dialogos().Mostrados().empty());
        }
        EXPECT_EQ(f.TxtData[7]->text(), c.cuadro);
        Pulsar(f.CmdABM[0]);
        ASSERT_EQ(Estado(v), "Consultando...");
        EXPECT_EQ(Columna(a, "cuit").toString(), c.guardado);
        delete v;
    }
}

TEST_P(CamposPadron, LaBajaDeLaOpcionCamposConBaja) {
    const qint64 a = Campo(gomez, "A CAMPO", 21405, {{"baja", 0}});
    const qint64 b = Campo(gomez, "B CAMPO", 21405, {{"baja", 1}});
    Campo(perez, "AJENO", 21405);
    // Los dados de baja: fuera de la grilla y de la búsqueda filtradas; la grilla del padrón los sigue mostrando.
    for (const bool opcion : {false, true}) {
        SCOPED_TRACE(opcion ? "con la opción" : "sin la opción");
        if (opcion) Opciones::Activar("CamposConBaja");
        clsClientesCampos c;
        c.mlngFiltro = gomez;
        Grilla g;
        c.Cargar_Grilla(&g, 0);
        EXPECT_EQ(g.Rows(), opcion ? 2 : 3);
        QLineEdit id, nombre;
        EXPECT_EQ(ContestarBusqueda(0, [&] { c.Find(&id, &nombre); }).filas.size(), opcion ? 1 : 2);
        clsClientesCampos().Cargar_Grilla(&g, gomez);
        EXPECT_EQ(g.Rows(), 3);
    }

    // La ventana: "Baja" y "Contra Flete" a la vista; la casilla muestra la baja de cada fila.
    FrmClientes* w = Abrir();
    FrmClientesCampos* v = DesdeElPadron(w, padron_prueba::Campos.editar, 1);
    ASSERT_NE(v, nullptr);
    const FormularioABM& f = v->Form();
    EXPECT_FALSE(v->ChkBaja()->isHidden());
    EXPECT_FALSE(f.TxtData[8]->isHidden());
    EXPECT_FALSE(v->ChkBaja()->isChecked());
    // Un clic la graba en el momento (sin grabar la fila), y otro la quita.
    v->ChkBaja()->click();
    EXPECT_EQ(Columna(a, "baja").toInt(), 1);
    EXPECT_EQ(Estado(v), "Editando...");
    v->ChkBaja()->click();
    EXPECT_EQ(Columna(a, "baja").toInt(), 0);
    Tipear(f.TxtData[8], "1500");
    Pulsar(f.CmdABM[0]);
    EXPECT_EQ(Importe::Desde(Columna(a, "ContraFlete")), Importe::DesdeTexto("1500"));
    Pulsar(f.CmdABM[7]);
    EXPECT_EQ(v->Clase()->Campos("ClienteCampoId").toLongLong(), b);
    EXPECT_TRUE(v->ChkBaja()->isChecked());
    Pulsar(f.CmdABM[4]);
    EXPECT_FALSE(v->ChkBaja()->isChecked());

    // En una fila sin grabar: el mensaje, nada escrito y la casilla sin tildar.
    Pulsar(f.CmdABM[0]);
    ASSERT_EQ(Estado(v), "Agregando...");
    dialogos().Limpiar();
    v->ChkBaja()->click();
    EXPECT_TRUE(Mostro(dialogos(), "Grabe el establecimiento antes de darlo de baja"));
    EXPECT_FALSE(v->ChkBaja()->isChecked());
    EXPECT_EQ(Filas(padron_prueba::Campos, "baja = 1"), 1);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(f.CmdABM[1]);
    delete v;

    // Sin la opción, ocultos: el contra flete ni se muestra ni se escribe.
    Opciones::Apagar("CamposConBaja");
    v = DesdeElPadron(w, padron_prueba::Campos.editar, 1);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->ChkBaja()->isHidden());
    EXPECT_TRUE(v->Form().TxtData[8]->isHidden());
    for (QLabel* l : v->Form().lblData)
        if (l->buddy() == v->Form().TxtData[8]) {
            EXPECT_TRUE(l->isHidden());
        }
    Tipear(v->Form().TxtData[2], "otra calle");
    Pulsar(v->Form().CmdABM[0]);
    EXPECT_EQ(Columna(a, "CalleRuta").toString(), "OTRA CALLE");
    EXPECT_EQ(Importe::Desde(Columna(a, "ContraFlete")), Importe::DesdeTexto("1500"));
}

TEST_P(CamposPadron, LasBusquedasDeCerealesYLaPlanta) {
    const qint64 a = Campo(gomez, "A CAMPO", 21405, {{"EsDomicilioFiscal", 1}, {"NroEstablecimiento", "000123"}});
    const qint64 b = Campo(gomez, "B CAMPO", 30410);
    const qint64 ajeno = Campo(perez, "AJENO", 21412);
    // Cartas de porte: a perez desde el campo B (Córdoba) y desde el ajeno (Santa Fe); a gomez en su campo A.
    auto carta = [](qint64 destinatario, qint64 origen, qint64 destino) {
        crearFila("CartasPorte", "CartaPorteId",
                  {{"TipoCartaPorte", 1}, {"DestinatarioId", destinatario}, {"ProcedCampoId", origen}, {"DestCampoId", destino}});
    };
    carta(perez, b, ajeno);
    carta(perez, ajeno, ajeno);
    carta(gomez, b, a);
    carta(gomez, ajeno, a);

    clsClientesCampos c;
    QLineEdit t1, t2, t3;
    // Destinos: sin filtro todos; con filtro los de la parte que son destino de alguna carta.
    BusquedaVista v = ContestarBusqueda(0, [&] { c.FindDestinos(&t1, &t2); });
    EXPECT_EQ(v.titulo, "Establecimientos");
    EXPECT_EQ(v.Columna(1), (QStringList{"A CAMPO", "AJENO", "B CAMPO"}));
    c.mlngFiltro = gomez;
    v = ContestarBusqueda(1, [&] { c.FindDestinos(&t1, &t2); });
    EXPECT_EQ(v.Columna(0), QStringList{QString::number(a)});
    EXPECT_EQ(c.Campos("Nombre").toString(), "A CAMPO") << "la fila elegida pasa a ser la actual";
    // Orígenes: las provincias de las cartas dirigidas a la parte del filtro.
    c.mlngFiltro = perez;
    v = ContestarBusqueda(1, [&] { c.FindOrigen(&t1, &t2); });
    EXPECT_EQ(v.titulo, "Origenes");
    EXPECT_EQ(v.Columna(1), (QStringList{"CORDOBA", "SANTA FE"}));
    EXPECT_EQ(t1.text(), "3");
    // Partidos de los campos de una parte, "código-nombre".
    v = ContestarBusqueda(2, [&] { c.FindPartidos(&t1, &t2, &t3, QString(), gomez); });
    EXPECT_EQ(v.titulo, "Partidos/Dptos");
    EXPECT_EQ(v.Columna(1), (QStringList{"12014-CASEROS", "3049-MARCOS JUAREZ"}));
    EXPECT_EQ(t2.text(), "3049-MARCOS JUAREZ");
    EXPECT_EQ(t3.text(), "3-CORDOBA");

    // La planta: sin nada cargado no hay; el domicilio fiscal de gomez tiene número de planta.
    EXPECT_FALSE(clsClientesCampos().GetPlanta());
    clsClientesCampos d;
    ASSERT_TRUE(d.getDomicilioFiscal(gomez));
    EXPECT_TRUE(d.GetPlanta());
    EXPECT_EQ(d.Campos("NroEstablecimiento").toString(), "000123");
    ASSERT_TRUE(d.GetByKey(b));
    EXPECT_FALSE(d.GetPlanta());
}

ERP_INSTANCIAR_MOTORES(CamposPadron);

class DemostracionCampos : public PruebaConBase {};

TEST_P(DemostracionCampos, LaEmpresaDeDemostracionTraeLocalidadesDeLaOnccaConPartidoYProvincia) {
    basConexiones::RegistrarBase("democampos", "empresa");
    basConexiones::RegistrarBase("democampos", "demostracion");
    auto tabla = [](const char* t) { return basConexiones::Tabla("democampos", t); };
    // Cada localidad con su partido y su provincia (la ventana los muestra), código de 5 cifras.
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT L.ONCCALocalidadId, P.Nombre, Pr.Nombre FROM %1 L "
                                                      "LEFT JOIN %2 P ON L.ONCCAPartidoId = P.ONCCAPartidoId "
                                                      "LEFT JOIN %3 Pr ON L.ONCCAProvinciaId = Pr.ONCCAProvinciaId")
                                           .arg(tabla("ONCCALocalidades"), tabla("ONCCAPartidos"), tabla("ONCCAProvincias")));
    EXPECT_GE(r.RecordCount(), 5);
    for (; !r.Eof(); r.MoveNext()) {
        EXPECT_EQ(Formato::Texto(r.Valor(0)).size(), 5);
        EXPECT_FALSE(r.Valor(1).isNull()) << Formato::Texto(r.Valor(0)).toStdString();
        EXPECT_FALSE(r.Valor(2).isNull()) << Formato::Texto(r.Valor(0)).toStdString();
    }
}

ERP_INSTANCIAR_MOTORES(DemostracionCampos);

} // namespace
