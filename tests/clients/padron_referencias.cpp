// Las referencias (subcuentas) de una parte abiertas desde la ventana del padrón, fuera de
// pantalla y en los dos motores: la grilla con y sin el padrón de afiliados, el tipo de subcuenta y
// la baja de la opción SubCuentasConTipo, las búsquedas por nombre y por cuenta, y los derechos de
// las ventanas de establecimientos y referencias.
#include "padron_prueba.h"
#include "clients/clsClientesReferencias.h"
#include "core/abm/clsABM.h"
#include "core/sesion/Opciones.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace padron_prueba;
using namespace PantallaPrueba;
using basConexiones::EjecutarDirecto;

namespace {

class ReferenciasPadron : public PruebaSubregistros {
protected:
    static qint64 Referencia(qint64 cliente, const QString& nombre, QMap<QString, QVariant> columnas = {}) {
        columnas["Nombre"] = nombre;
        return Fila(Referencias, cliente, columnas);
    }
    static QVariant Columna(qint64 referencia, const QString& columna) {
        return ValorConsulta(QStringLiteral("SELECT %1 FROM ClientesReferencias WHERE ClienteReferenciaId = ?").arg(columna),
                             {referencia});
    }
    /// El rótulo de un control de la ventana.
    static QString Rotulo(FrmSubregistro* v, QWidget* control) {
        for (QLabel* l : v->Form().lblData)
            if (l->buddy() == control) return l->text();
        return QString();
    }
    FrmSubregistro* DesdeElPadron(FrmClientes* w, int boton, int fila = 0) {
        Activar(w);
        if (fila > 0) w->FgrData(Referencias.grilla)->SetRow(fila);
        w->CmdTabAux(boton)->click();
        return Abierta(Referencias.ventana);
    }
    static QString Estado(FrmSubregistro* v) { return v->Form().lblEstado->text(); }
};

TEST_P(ReferenciasPadron, LaGrillaConYSinElPadronDeAfiliados) {
    Referencia(gomez, "SUB UNO", {{"NroCtaCte", 10}, {"Tel", "4440001"}, {"Localidad", "CASILDA"}, {"Observaciones", "GARANTE"}});
    Referencia(perez, "AJENA");
    struct Caso {
        bool afiliados;
        QStringList titulos;
        QStringList fila;   // las columnas de la referencia de gomez, menos la clave
    };
    const Caso casos[] = {
        {false, {"Nº", "Cliente", "Nombre", "Nro. Cta. Cte.", "Teléfono"}, {"GOMEZ JUAN", "SUB UNO", "10", "4440001"}},
        {true, {"Nº", "Nombre", "Localidad", "Observaciones"}, {"SUB UNO", "CASILDA", "GARANTE"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.afiliados ? "padrón de afiliados" : "sin el padrón de afiliados");
        if (c.afiliados) Opciones::Activar("PadronAfiliados");
        // La ventana (filtrada por la parte) y el padrón (sin filtro, con la parte) listan lo mismo.
        clsClientesReferencias filtrada;
        filtrada.mlngFiltro = gomez;
        Grilla g, delPadron;
        filtrada.Cargar_Grilla(&g, 0);
        clsClientesReferencias().Cargar_Grilla(&delPadron, gomez);
        for (const Grilla* grilla : {&g, &delPadron}) {
            ASSERT_EQ(grilla->Cols(), c.titulos.size());
            ASSERT_EQ(grilla->Rows(), 2);
            QStringList titulos, fila;
            for (int i = 0; i < grilla->Cols(); ++i) titulos << grilla->TextMatrix(0, i);
            for (int i = 1; i < grilla->Cols(); ++i) fila << grilla->TextMatrix(1, i);
            EXPECT_EQ(titulos, c.titulos);
            EXPECT_EQ(fila, c.fila);
        }
        FrmClientes* w = Abrir();
        FrmSubregistro* v = DesdeElPadron(w, Referencias.agregar);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->FgrData()->Cols(), c.titulos.size());
        delete v;
        delete w;
    }
}

TEST_P(ReferenciasPadron, ElTipoDeSubcuentaYLaBaja) {
    Opciones::Activar("SubCuentasConTipo");
    EjecutarDirecto("INSERT INTO TiposSubCtas (TipoSubCtaId, NOMBRE) VALUES (1, 'PRODUCTOR'), (2, 'ARRENDATARIO'), (3, 'SOCIO')");
    const qint64 x = Referencia(gomez, "SUB UNO", {{"Tel", "1"}, {"baja", 0}});
    const qint64 y = Referencia(gomez, "SUB DOS", {{"Tel", "9"}, {"baja", 1}});
    FrmClientes* w = Abrir();
    FrmSubregistro* v = DesdeElPadron(w, Referencias.agregar);
    ASSERT_NE(v, nullptr);
    const FormularioABM& f = v->Form();
    QLineEdit* tipo = f.TxtData[3];
    EXPECT_EQ(Rotulo(v, tipo), "Tipo");
    EXPECT_FALSE(f.ChkData[0]->isHidden());

    // Una tecla abre los tipos con esa letra; el elegido se ve por su nombre y queda por su código.
    Tipear(f.TxtData[1], "sub tres");
    BusquedaVista vista = ContestarBusqueda(1, [&] { QTest::keyClick(tipo, 'a'); });
    ASSERT_TRUE(vista.abrio);
    EXPECT_EQ(vista.titulo, "TiposSubCtas");
    EXPECT_EQ(vista.Columna(1), (QStringList{"ARRENDATARIO", "PRODUCTOR", "SOCIO"}));
    EXPECT_EQ(tipo->text(), "ARRENDATARIO");
    EXPECT_EQ(v->Clase()->Campos("Tel").toString(), "2");
    // Cancelar la búsqueda no cambia nada; Enter también la abre; dejar el cuadro no escribe el nombre.
    ContestarBusqueda(0, [&] { QTest::keyClick(tipo, 'p'); });
    EXPECT_TRUE(ContestarBusqueda(0, [&] { QTest::keyClick(tipo, Qt::Key_Return); }).abrio);
    EXPECT_EQ(tipo->text(), "ARRENDATARIO");
    Activar(v);   // la búsqueda (modal) se cerró
    Dejar(f.TxtData[2]);
    EXPECT_EQ(v->Clase()->Campos("Tel").toString(), "2");
    // "Baja" se graba con la fila.
    QTest::mouseClick(f.ChkData[0], Qt::LeftButton, {}, QPoint(6, f.ChkData[0]->height() / 2));
    Pulsar(f.CmdABM[0]);
    ASSERT_EQ(Estado(v), "Consultando...");
    const qint64 z = ValorConsulta("SELECT ClienteReferenciaId FROM ClientesReferencias WHERE Nombre = 'SUB TRES'").toLongLong();
    EXPECT_EQ(Columna(z, "Tel").toString(), "2");
    EXPECT_EQ(Columna(z, "baja").toInt(), 1);
    EXPECT_EQ(tipo->text(), "ARRENDATARIO");

    // Cada fila que se muestra trae el nombre de su tipo (un código que no está se ve tal cual) y su baja.
    struct Paso {
        const char* como;
        std::function<void()> mostrar;
        qint64 fila;
        const char* tipo;
        bool baja;
    };
    const Paso pasos[] = {
        {"primera", [&] { Pulsar(f.CmdABM[4]); }, x, "PRODUCTOR", false},
        {"siguiente", [&] { Pulsar(f.CmdABM[6]); }, y, "9", true},
        {"doble clic", [&] { v->FgrData()->SetRow(1); emit v->FgrData()->DblClick(); }, x, "PRODUCTOR", false},
        {"búsqueda", [&] { ContestarBusqueda(2, [&] { Pulsar(f.CmdABM[3]); }); }, z, "ARRENDATARIO", true},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.como);
        p.mostrar();
        EXPECT_EQ(v->Clase()->Campos("ClienteReferenciaId").toLongLong(), p.fila);
        EXPECT_EQ(tipo->text(), p.tipo);
        EXPECT_EQ(f.ChkData[0]->isChecked(), p.baja);
    }

    // Cambiar el tipo y cancelar: el de la fila otra vez.
    Pulsar(f.CmdABM[4]);
    Pulsar(f.CmdABM[1]);
    ASSERT_EQ(Estado(v), "Editando...");
    ContestarBusqueda(3, [&] { QTest::keyClick(tipo, 's'); });
    EXPECT_EQ(tipo->text(), "SOCIO");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    Pulsar(f.CmdABM[1]);
    EXPECT_EQ(tipo->text(), "PRODUCTOR");
    EXPECT_EQ(Columna(x, "Tel").toString(), "1");
}

TEST_P(ReferenciasPadron, SinTipoElTelefonoComoSeEscribe) {
    FrmClientes* w = Abrir();
    FrmSubregistro* v = DesdeElPadron(w, Referencias.agregar);
    ASSERT_NE(v, nullptr);
    const FormularioABM& f = v->Form();
    EXPECT_EQ(Rotulo(v, f.TxtData[3]), "Teléfono");
    EXPECT_TRUE(f.ChkData[0]->isHidden());
    Tipear(f.TxtData[1], "sub uno");
    Tipear(f.TxtData[3], "(0341) 555-0101");
    Pulsar(f.CmdABM[0]);
    ASSERT_EQ(Estado(v), "Consultando...");
    EXPECT_EQ(ValorConsulta("SELECT Tel FROM ClientesReferencias WHERE Nombre = 'SUB UNO'").toString(), "(0341) 555-0101");
    EXPECT_EQ(f.TxtData[3]->text(), "(0341) 555-0101");
}

TEST_P(ReferenciasPadron, BusquedasPorNombreYPorCuenta) {
    const qint64 beta = Referencia(gomez, "BETA", {{"NroCtaCte", 20}});
    Referencia(gomez, "ALFA", {{"NroCtaCte", 30}});
    Referencia(perez, "GAMMA", {{"NroCtaCte", 10}});
    struct Caso {
        bool porCuenta;
        qint64 filtro;
        QStringList titulos;
        QStringList segunda;   // la segunda columna, en el orden ofrecido
    };
    const Caso casos[] = {
        {false, 0, {"Código", "SubCuenta", "NroCtaCte"}, {"ALFA", "BETA", "GAMMA"}},
        {false, gomez, {"", "SubCuenta", "NroCtaCte"}, {"ALFA", "BETA"}},
        {true, 0, {"Código", "NroCtaCte", "Nombre"}, {"10", "20", "30"}},
        {true, gomez, {"", "NroCtaCte", "SubCuenta"}, {"20", "30"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.porCuenta ? "FindCod" : "FindNom") + (c.filtro ? " filtrada" : ""));
        clsClientesReferencias r;
        r.mlngFiltro = c.filtro;
        QLineEdit t1, t2, t3;
        const int fila = c.segunda.indexOf(c.porCuenta ? "20" : "BETA") + 1;
        const BusquedaVista v = ContestarBusqueda(fila, [&] {
            if (c.porCuenta) r.FindCod(&t1, &t2, &t3);
            else r.FindNom(&t1, &t2, &t3);
        });
        EXPECT_EQ(v.titulo, "Sub Cuentas Asociadas");
        EXPECT_EQ(v.titulos, c.titulos);
        EXPECT_EQ(v.Columna(1), c.segunda);
        EXPECT_EQ(t1.text().toLongLong(), beta);
        EXPECT_EQ(c.porCuenta ? t3.text() : t2.text(), "BETA");
        EXPECT_EQ(NumeroDeError([&] { r.Campos("Nombre"); }), Err::ObjetoNoEstablecido) << "solo llena los cuadros";
    }
}

TEST_P(ReferenciasPadron, SinElDerechoDeEdicionEstablecimientosYReferenciasSoloSeVen) {
    EjecutarDirecto("INSERT INTO ONCCAProvincias (ONCCAProvinciaId, Nombre) VALUES (12, 'SANTA FE')");
    EjecutarDirecto("INSERT INTO ONCCAPartidos (ONCCAPartidoId, Nombre) VALUES (12014, 'CASEROS')");
    EjecutarDirecto("INSERT INTO ONCCALocalidades (ONCCALocalidadId, Nombre, ONCCAProvinciaId, ONCCAPartidoId) "
                    "VALUES (21405, 'CASILDA', 12, 12014)");
    Fila(Campos, gomez, {{"Nombre", "LA ESPERANZA"}, {"ONCCALocalidadId", 21405}});
    Referencia(gomez, "SUB UNO");
    IngresarSinEdicion();
    FrmClientes* w = Abrir(false);
    for (const Sub* s : {&Campos, &Referencias}) {
        SCOPED_TRACE(s->ventana);
        EXPECT_TRUE(w->CmdTabAux(s->editar)->isHidden());
        // El doble clic en la grilla del padrón abre la fila, sin agregar ni editar.
        Activar(w);
        w->FgrData(s->grilla)->SetRow(1);
        emit w->FgrData(s->grilla)->DblClick();
        FrmSubregistro* v = Abierta(s->ventana);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(BotonesDeEdicion(v), "---");
        EXPECT_EQ(Estado(v), "Consultando...");
        EXPECT_EQ(v->Form().TxtData[1]->text(), s == &Campos ? "LA ESPERANZA" : "SUB UNO");
        v->PedidoPadron(gomez, "ClienteId", 0, w);
        EXPECT_EQ(Estado(v), "Consultando...") << "un pedido para agregar no empieza nada";
        delete v;
    }
}

ERP_INSTANCIAR_MOTORES(ReferenciasPadron);

} // namespace
