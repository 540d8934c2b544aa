// Ventanas de búsqueda: disposición por títulos, llenado de los destinos, búsqueda por texto,
// consulta sin filas y la búsqueda con filtro sobre el servidor.
#include "EntornoPrueba.h"
#include "PantallaPrueba.h"
#include "core/ayudas/Ayudas_Gral.h"
#include "core/ayudas/Ayudas_Gral2.h"
#include "core/sesion/Globales.h"
#include "core/datos/basConexiones.h"
#include "core/ayudas/basUsuariosAyudas.h"
#include "platform/Grilla.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace basConexiones;

using PantallaPrueba::AlAbrir;

namespace {

// Corre `f` sobre la ventana modal en cuanto se abre (la búsqueda bloquea hasta cerrarse).

void Tipear(QWidget* w, const QString& texto, Qt::Key final = Qt::Key_Return) {
    QTest::keyClicks(w, texto);
    QTest::keyClick(w, final);
}

} // namespace

class Busqueda : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        EjecutarDirecto(QStringLiteral("CREATE TABLE Comprobantes (Id INTEGER PRIMARY KEY, Nro VARCHAR(20), Fecha %1, Nombre VARCHAR(60), Importe NUMERIC(18,2))")
                            .arg(esPostgres() ? "TIMESTAMP" : "DATETIME"));
        const QStringList nros{"0003", "0001", "0002", "0010"};
        const QStringList nombres{"PEREZ JUAN", "gomez ana", "JUAREZ LUIS", "ALVAREZ"};
        for (int i = 0; i < nros.size(); ++i)
            EjecutarDirecto("INSERT INTO Comprobantes (Id, Nro, Fecha, Nombre, Importe) VALUES (?, ?, ?, ?, ?)",
                            {i + 1, nros[i], QDate(2026, 3, i + 1), nombres[i], QVariant::fromValue(Importe(100 * (i + 1)))});
        txt1.setText("previo1");
        txt2.setText("previo2");
        txt3.setText("previo3");
        txt4.setText("previo4");
    }
    void TearDown() override {
        Ayudas_Gral::Compartida().NoOrdenar = false;
        PruebaConBase::TearDown();
    }
    QLineEdit txt1, txt2, txt3, txt4;
};

TEST_P(Busqueda, TitulosMarcanOcultaYBusquedaYAceptarLlenaLosDestinos) {
    basUsuarios::FijarObjetos({&txt1, &txt2, &txt3});
    QStringList encabezados;
    int colBusqueda = -1, anchoId = -1;
    QString etiqueta;
    AlAbrir<Ayudas_Gral>([&](Ayudas_Gral& v) {
        Grilla& g = *v.grilla();
        for (int c = 0; c < g.Cols(); ++c) encabezados << g.TextMatrix(0, c);
        colBusqueda = g.Col();
        anchoId = g.ColWidth(0);
        etiqueta = v.etiqueta()->text();
        EXPECT_EQ(v.windowTitle(), "Comprobantes");
        // Ordenada por la columna de búsqueda (Nro): la primera fila es la 0001 (id 2).
        EXPECT_EQ(g.TextMatrix(1, 0), "2");
        g.SetRow(3);
        QTest::mouseClick(v.botonAceptar(), Qt::LeftButton);
    });
    basUsuarios::PG_Ayudas("SELECT Id, Nro, Fecha FROM Comprobantes ORDER BY 2", "Comprobantes", "ID#,Nro*,Fecha",
                           "Id,Nro,Fecha");
    EXPECT_EQ(encabezados, (QStringList{"", "Nro", "Fecha"}));
    EXPECT_EQ(colBusqueda, 1);
    EXPECT_EQ(anchoId, 0);
    EXPECT_EQ(etiqueta, "Nro");
    EXPECT_EQ(txt1.text(), "1");
    EXPECT_EQ(txt2.text(), "0003");
    EXPECT_EQ(txt3.text(), "01/03/2026");     // Nro ordenado: 0001, 0002, 0003 -> la del 1 de marzo
    ASSERT_EQ(Globales::ObjetosDestino.size(), 1);   // la lista de destinos queda vacía
}

TEST_P(Busqueda, SinFilasAvisaYNoTocaLosDestinos) {
    basUsuarios::FijarObjetos({&txt1, &txt2});
    basUsuarios::PG_Ayudas("SELECT Id, Nro FROM Comprobantes WHERE Id < 0", "Comprobantes", "ID#,Nro", "Id,Nro");
    ASSERT_EQ(dialogos().Mostrados().size(), 1u);
    EXPECT_EQ(dialogos().Mostrados()[0].texto, "No existen registros para buscar");
    EXPECT_EQ(dialogos().Mostrados()[0].titulo, "Busquedas...");
    EXPECT_EQ(dialogos().Mostrados()[0].codigo, 64);
    EXPECT_EQ(txt1.text(), "previo1");
    EXPECT_EQ(Globales::ObjetosDestino.size(), 1);
}

TEST_P(Busqueda, BuscarOcultaLasFilasQueNoCoincidenYEnterVacioLasMuestra) {
    basUsuarios::FijarObjetos({&txt1, &txt2});
    AlAbrir<Ayudas_Gral>([&](Ayudas_Gral& v) {
        Grilla& g = *v.grilla();
        ASSERT_EQ(g.Col(), 1);                          // Nombre*
        Tipear(v.txt(), "JUA");
        int visibles = 0;
        for (int f = 1; f < g.Rows(); ++f) visibles += g.RowHeight(f) > 0 ? 1 : 0;
        EXPECT_EQ(visibles, 2);                         // JUAREZ LUIS y PEREZ JUAN (sin distinguir mayúsculas)
        EXPECT_TRUE(g.hasFocus());
        EXPECT_GT(g.RowHeight(g.Row()), 0);             // el cursor en una fila a la vista
        v.txt()->clear();
        v.txt()->setFocus();
        QTest::keyClick(v.txt(), Qt::Key_Return);
        for (int f = 1; f < g.Rows(); ++f) EXPECT_GT(g.RowHeight(f), 0) << f;
        Tipear(v.txt(), "gomez", Qt::Key_Tab);
        QTest::keyClick(&g, Qt::Key_Return);            // Enter en la grilla acepta
    });
    basUsuarios::PG_Ayudas("SELECT Id, Nombre FROM Comprobantes", "Socios", "Id#,Nombre*", "Id,Nombre");
    EXPECT_EQ(txt1.text(), "2");
    EXPECT_EQ(txt2.text(), "gomez ana");
}

TEST_P(Busqueda, UnaBusquedaSinCoincidenciasNoEligeUnaFilaOculta) {
    basUsuarios::FijarObjetos({&txt1, &txt2});
    bool abierta = false;
    AlAbrir<Ayudas_Gral>([&](Ayudas_Gral& v) {
        Grilla& g = *v.grilla();
        Tipear(v.txt(), "ZZZ");
        for (int f = 1; f < g.Rows(); ++f) EXPECT_TRUE(g.RowHidden(f)) << f;
        // Ni "Aceptar" ni Enter en la grilla toman la primera fila, que no se ve.
        QTest::mouseClick(v.botonAceptar(), Qt::LeftButton);
        QTest::keyClick(&g, Qt::Key_Return);
        abierta = v.isVisible();
        QTest::mouseClick(v.botonCancelar(), Qt::LeftButton);
    });
    basUsuarios::PG_Ayudas("SELECT Id, Nombre FROM Comprobantes", "Clientes", "Id#,Nombre*", "Id,Nombre");
    EXPECT_TRUE(abierta);
    EXPECT_EQ(txt1.text(), "previo1");
    EXPECT_EQ(txt2.text(), "previo2");
}

// Un importe de la consulta (una columna con decimales, NUMERIC(18,2), también tomada con un alias de
// una consulta con juntas como la de las aplicaciones) se ve con el formato general "##,###,##0.00" y
// a la derecha: "3,025,000.50", no "3025001"; el id, entero, como número llano.
TEST_P(Busqueda, LosImportesSeVenConElFormatoGeneral) {
    EjecutarDirecto("INSERT INTO Comprobantes (Id, Nro, Fecha, Nombre, Importe) VALUES (5, '0020', ?, 'SOSA', ?)",
                    {QDate(2026, 3, 9), QVariant::fromValue(Importe::DesdeTexto(QStringLiteral("3025000.50")))});
    basUsuarios::FijarObjetos({&txt1, &txt2, &txt3});
    QStringList importes, ids;
    int alineacion = -1;
    AlAbrir<Ayudas_Gral>([&](Ayudas_Gral& v) {
        Grilla& g = *v.grilla();
        for (int f = 1; f < g.Rows(); ++f) {
            ids << g.TextoMostrado(f, 0);
            importes << g.TextoMostrado(f, 2);
        }
        alineacion = g.ColAlignment(2);
        QTest::mouseClick(v.botonCancelar(), Qt::LeftButton);
    });
    basUsuarios::PG_Ayudas("SELECT c.Id, c.Nombre, c.Importe FROM Comprobantes c LEFT JOIN Comprobantes o ON o.Id = c.Id ORDER BY c.Id",
                           "Aplicaciones", "ID#,Cliente,Monto", "c.Id,c.Nombre,c.Importe", false, "", false, true);
    EXPECT_EQ(importes, (QStringList{"100.00", "200.00", "300.00", "400.00", "3,025,000.50"}));
    EXPECT_EQ(ids, (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(alineacion, Grilla::DerechaCentro);
}

TEST_P(Busqueda, TextoInicialPosicionaPorLaColumnaUnoYQuedaEnElCuadro) {
    basUsuarios::FijarObjetos({&txt1, &txt2});
    AlAbrir<Ayudas_Gral>([&](Ayudas_Gral& v) {
        Grilla& g = *v.grilla();
        EXPECT_EQ(v.txt()->text(), "jua");
        EXPECT_EQ(g.TextMatrix(g.Row(), 1), "JUAREZ LUIS");
        EXPECT_TRUE(v.txt()->hasFocus());
        // Lo que se sigue escribiendo va después de lo que abrió la búsqueda: al abrirse, el
        // cuadro no queda seleccionado (la tecla siguiente lo reemplazaría).
        EXPECT_EQ(v.txt()->selectedText(), "");
        QTest::keyClicks(v.txt(), "rez");
        EXPECT_EQ(v.txt()->text(), "juarez");
        QTest::keyClick(v.txt(), Qt::Key_Escape);
        QTest::mouseClick(v.botonCancelar(), Qt::LeftButton);
    });
    basUsuarios::PG_Ayudas("SELECT Id, Nombre FROM Comprobantes", "Socios", "Id#,Nombre*", "Id,Nombre", false, "jua");
    EXPECT_EQ(txt1.text(), "previo1");              // cancelar no toca los destinos
}

TEST_P(Busqueda, AbiertaPorUnaTeclaYFiltradaAlEscribirAceptarTomaLoEscrito) {
    // Abierta con "j" (queda en JUAREZ LUIS); se escribe "ez ju" y se pulsa "Aceptar" sin Enter:
    // se elige lo que el texto escrito muestra, como con Enter.
    basUsuarios::FijarObjetos({&txt1, &txt2});
    AlAbrir<Ayudas_Gral>([&](Ayudas_Gral& v) {
        Grilla& g = *v.grilla();
        EXPECT_EQ(g.TextMatrix(g.Row(), 1), "JUAREZ LUIS");
        v.txt()->setText("perez");
        QTest::mouseClick(v.botonAceptar(), Qt::LeftButton);
    });
    basUsuarios::PG_Ayudas("SELECT Id, Nombre FROM Comprobantes", "Socios", "Id#,Nombre*", "Id,Nombre", false, "j");
    EXPECT_EQ(txt2.text(), "PEREZ JUAN");
    // Sin escribir nada, "Aceptar" toma la fila en que la abrió la tecla.
    basUsuarios::FijarObjetos({&txt1, &txt2});
    AlAbrir<Ayudas_Gral>([&](Ayudas_Gral& v) { QTest::mouseClick(v.botonAceptar(), Qt::LeftButton); });
    basUsuarios::PG_Ayudas("SELECT Id, Nombre FROM Comprobantes", "Socios", "Id#,Nombre*", "Id,Nombre", false, "j");
    EXPECT_EQ(txt2.text(), "JUAREZ LUIS");
}

TEST_P(Busqueda, AnchosOrdenPorEncabezadoYDestinosDeMasODeMenos) {
    // Más destinos que columnas: los de más quedan como estaban.
    basUsuarios::FijarObjetos({&txt1, &txt2, &txt3, &txt4});
    AlAbrir<Ayudas_Gral>([&](Ayudas_Gral& v) {
        Grilla& g = *v.grilla();
        EXPECT_EQ(g.TextMatrix(1, 1), "0003");         // NoOrdenar: el orden de la consulta
        EXPECT_EQ(g.ColWidth(2), 3700);                // texto ancho llamado NOMBRE
        EXPECT_EQ(g.ColWidth(1), 2500);                // otro texto ancho
        emit g.ClickEncabezado(2);                     // ordena por Nombre
        EXPECT_EQ(g.TextMatrix(1, 2), "ALVAREZ");
        EXPECT_EQ(v.etiqueta()->text(), "Nombre");
        g.SetRow(0);
        QTest::keyClick(&g, Qt::Key_Return);           // sobre la fila de títulos no hace nada
        EXPECT_TRUE(v.isVisible());
        g.SetRow(1);
        QTest::keyClick(&g, Qt::Key_Return);
    });
    basUsuarios::PG_Ayudas("SELECT Id, Nro, Nombre FROM Comprobantes ORDER BY Id", "Socios", "Id#,Nro,Nombre",
                           "Id,Nro,Nombre", false, "", false, true);
    EXPECT_EQ(txt1.text(), "4");
    EXPECT_EQ(txt3.text(), "ALVAREZ");
    EXPECT_EQ(txt4.text(), "previo4");

    // Menos destinos que columnas: solo se llenan los primeros.
    basUsuarios::FijarObjetos({&txt1});
    AlAbrir<Ayudas_Gral>([&](Ayudas_Gral& v) { v.grilla()->SetRow(2); QTest::mouseClick(v.botonAceptar(), Qt::LeftButton); });
    basUsuarios::PG_Ayudas("SELECT Id, Nro, Nombre FROM Comprobantes ORDER BY Id", "Socios", "Id#,Nro,Nombre",
                           "Id,Nro,Nombre");
    EXPECT_EQ(txt1.text(), "3");                     // ordenada por Nro: 0001, 0002, ...
    EXPECT_EQ(txt2.text(), "0010");
}

TEST_P(Busqueda, VentanaPropiaYRecordsetAbierto) {
    basUsuarios::FijarObjetos({&txt1, &txt2});
    AlAbrir<Ayudas_Gral>([&](Ayudas_Gral& v) {
        EXPECT_NE(&v, &Ayudas_Gral::Compartida());
        v.grilla()->SetRow(1);
        QTest::mouseClick(v.botonAceptar(), Qt::LeftButton);
    });
    basUsuarios::PG_AyudasInstancia("SELECT Id, Nro FROM Comprobantes", "Comprobantes", "ID#,Nro*", "Id,Nro");
    EXPECT_EQ(txt2.text(), "0001");

    basUsuarios::FijarObjetos({&txt1, &txt2});
    AlAbrir<Ayudas_Gral>([&](Ayudas_Gral& v) {
        EXPECT_EQ(v.Columna, 2);
        v.grilla()->SetRow(4);
        QTest::mouseClick(v.botonAceptar(), Qt::LeftButton);
    });
    basUsuarios::PG_AyudasRsColumna(GetRs("SELECT Id, Nro FROM Comprobantes"), "Comprobantes", "ID#,Nro*", "Id,Nro",
                                    false, "", 0);
    EXPECT_EQ(txt2.text(), "0010");
}

ERP_INSTANCIAR_MOTORES(Busqueda);

// ---------------------------------------------------------------- búsqueda con filtro

class BusquedaFiltro : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        EjecutarDirecto("CREATE TABLE Socios (SocioId INTEGER PRIMARY KEY, Nombre VARCHAR(60), Cuota INTEGER, Alta DATE)");
        for (int i = 1; i <= 60; ++i)
            EjecutarDirecto("INSERT INTO Socios (SocioId, Nombre, Cuota, Alta) VALUES (?, ?, ?, ?)",
                            {i, i == 7 ? QStringLiteral("Julio O'Brien") : QStringLiteral("SOCIO %1").arg(i, 2, 10, QLatin1Char('0')),
                             i * 10, QDate(2025, 1, 1).addDays(i)});
    }
};

TEST_P(BusquedaFiltro, CondicionLigadaAntesDelOrderByYReemplazaLaAnterior) {
    const QString base = "SELECT SocioId,Nombre,Cuota FROM Socios ORDER BY 2";
    auto armar = [&](const QString& sqlBase, int campo, int op, const QString& valor, const QString& tercero = QStringLiteral("Cuota")) {
        Ayudas_Gral2 w;
        Ayudas_Gral2::Consulta r;
        AlAbrir<Ayudas_Gral2>([&](Ayudas_Gral2& a) {
            r = a.ArmarConsulta(campo, op, valor);
            QTest::mouseClick(a.botonCancelar(), Qt::LeftButton);
        });
        EXPECT_FALSE(w.Cargar(sqlBase, "Socios", "ID#,Nombre*," + tercero, "SocioId,Nombre," + tercero, false, 50));
        return r;
    };
    auto c = armar(base, 1, 0, "ju");
    ASSERT_TRUE(c.valida);
    EXPECT_EQ(c.sql, "SELECT SocioId,Nombre,Cuota FROM Socios  WHERE " + ParecidoSinMayusculas("Nombre") + " ORDER BY 2");
    EXPECT_EQ(c.valores, QVariantList{"%ju%"});
    c = armar("SELECT SocioId,Nombre,Cuota FROM Socios WHERE Cuota > 0", 2, 1, "100");
    EXPECT_EQ(c.sql, "SELECT SocioId,Nombre,Cuota FROM Socios WHERE Cuota > 0 AND Cuota >= ? ");
    EXPECT_FALSE(armar(base, 2, 3, "12-3").valida);
    EXPECT_FALSE(armar(base, 2, 0, "abc").valida);
    // Una fecha escrita se lee entera, y un año negativo no es una fecha ("dd/MM/yyyy" tomaba
    // "01/01/-2024" y buscaba desde el año -2024).
    const QString conAlta = "SELECT SocioId,Nombre,Alta FROM Socios ORDER BY 2";
    for (const char* mala : {"01/01/-2024", "01/01/2025x"}) EXPECT_FALSE(armar(conAlta, 2, 1, mala, "Alta").valida) << mala;
    c = armar(conAlta, 2, 1, "01/02/2025", "Alta");
    ASSERT_TRUE(c.valida);
    EXPECT_EQ(c.valores, QVariantList{QDate(2025, 2, 1)});
    EXPECT_EQ(Ayudas_Gral2::ObtenerTipoOrdenActual("asc"), "DESC");
    EXPECT_EQ(Ayudas_Gral2::ObtenerTipoOrdenActual("x"), "ASC");
}

TEST_P(BusquedaFiltro, LimiteTodosBuscarYAceptar) {
    QLineEdit id, nombre, cuota;
    basUsuarios::FijarObjetos({&id, &nombre, &cuota});
    AlAbrir<Ayudas_Gral2>([&](Ayudas_Gral2& v) {
        Grilla& g = *v.grilla();
        EXPECT_EQ(g.Rows() - 1, 50);
        EXPECT_EQ(v.cboAlias()->count(), 2);           // el id oculto no se ofrece
        EXPECT_EQ(v.cboAlias()->currentText(), "Cuota");
        v.chkTodos()->click();
        EXPECT_EQ(g.Rows() - 1, 60);
        v.chkTodos()->click();
        EXPECT_EQ(g.Rows() - 1, 50);
        // "mayor que" incluye el valor; la búsqueda reemplaza la anterior.
        v.cboOperador()->setCurrentIndex(1);
        v.txtParametro()->setText("580");
        QTest::mouseClick(v.cmdBuscar(), Qt::LeftButton);
        EXPECT_EQ(g.Rows() - 1, 3);
        v.txtParametro()->setText("12-3");
        QTest::mouseClick(v.cmdBuscar(), Qt::LeftButton);
        EXPECT_TRUE(v.txtParametro()->text().isEmpty());
        EXPECT_EQ(g.Rows() - 1, 3);                    // sin cambios
        // "como" sobre Nombre, con una comilla en el valor: viaja ligado.
        v.cboAlias()->setCurrentIndex(0);
        v.cboOperador()->setCurrentIndex(0);
        v.txtParametro()->setText("o'b");
        QTest::keyClick(v.txtParametro(), Qt::Key_Return);
        ASSERT_EQ(g.Rows() - 1, 1);
        EXPECT_EQ(g.TextMatrix(1, 2), "Julio O'Brien");
        QTest::mouseClick(v.botonAceptar(), Qt::LeftButton);
    });
    EXPECT_TRUE(basUsuarios::PG_Ayudas2("SELECT SocioId,Nombre,Cuota FROM Socios ORDER BY 1", "Socios",
                                        "ID#,Nombre,Cuota*", "SocioId,Nombre,Cuota"));
    EXPECT_EQ(id.text(), "7");
    EXPECT_EQ(nombre.text(), "Julio O'Brien");
    EXPECT_EQ(cuota.text(), "70");
}

TEST_P(BusquedaFiltro, UnValorQueLaBaseRechazaDejaElFiltroAnterior) {
    QLineEdit id, nombre, cuota;
    basUsuarios::FijarObjetos({&id, &nombre, &cuota});
    AlAbrir<Ayudas_Gral2>([&](Ayudas_Gral2& v) {
        Grilla& g = *v.grilla();
        // "mayor que" 100 (incluido) deja 51 socios: se ven 50.
        v.cboOperador()->setCurrentIndex(1);
        v.txtParametro()->setText("100");
        QTest::mouseClick(v.cmdBuscar(), Qt::LeftButton);
        ASSERT_EQ(g.Rows() - 1, 50);
        EXPECT_EQ(g.TextMatrix(1, 3), "100");
        // Un nombre con un carácter nulo: la base no lo acepta y lo dice.
        dialogos().Limpiar();
        v.cboAlias()->setCurrentIndex(0);
        v.cboOperador()->setCurrentIndex(0);
        v.txtParametro()->setText(QStringLiteral("SOCIO") + QChar(0));
        QTest::mouseClick(v.cmdBuscar(), Qt::LeftButton);
        ASSERT_EQ(dialogos().Textos().size(), 1);
        EXPECT_TRUE(dialogos().Textos().first().contains("carácter nulo")) << dialogos().Textos().first().toStdString();
        // Sigue el filtro anterior, también al mostrar todos.
        EXPECT_EQ(g.Rows() - 1, 50);
        EXPECT_EQ(g.TextMatrix(1, 3), "100");
        v.chkTodos()->click();
        EXPECT_EQ(g.Rows() - 1, 51);
        EXPECT_EQ(g.TextMatrix(1, 3), "100");
        EXPECT_EQ(dialogos().Textos().size(), 1);
        QTest::mouseClick(v.botonCancelar(), Qt::LeftButton);
    });
    EXPECT_FALSE(basUsuarios::PG_Ayudas2("SELECT SocioId,Nombre,Cuota FROM Socios ORDER BY 1", "Socios", "ID#,Nombre,Cuota*",
                                         "SocioId,Nombre,Cuota"));
}

TEST_P(BusquedaFiltro, UnaSolaColumnaDeBusquedaYSinFilas) {
    QLineEdit id, nombre;
    basUsuarios::FijarObjetos({&id, &nombre});
    AlAbrir<Ayudas_Gral2>([&](Ayudas_Gral2& v) {
        EXPECT_EQ(v.cboAlias()->count(), 1);
        EXPECT_EQ(v.cboAlias()->currentIndex(), 0);
        QTest::mouseClick(v.botonCancelar(), Qt::LeftButton);
    });
    EXPECT_FALSE(basUsuarios::PG_Ayudas2("SELECT SocioId,Nombre FROM Socios", "Socios", "ID#,Nombre", "SocioId,Nombre"));
    EXPECT_EQ(id.text(), "");
    EXPECT_FALSE(basUsuarios::PG_Ayudas2("SELECT SocioId,Nombre FROM Socios WHERE SocioId < 0", "Socios", "ID#,Nombre",
                                         "SocioId,Nombre"));
    ASSERT_FALSE(dialogos().Textos().isEmpty());
    EXPECT_EQ(dialogos().Textos().last(), "No existen registros para buscar");
}

ERP_INSTANCIAR_MOTORES(BusquedaFiltro);
