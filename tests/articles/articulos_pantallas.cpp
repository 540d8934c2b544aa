// El análisis de costos de los artículos compuestos, la pantalla "Artículos" (código libre, código
// repetido, cadena de precios) y los listados de precios y de stock.
#include "articulos_prueba.h"
#include "UsuarioPrueba.h"
#include "articles/FrmArticulosFac.h"
#include "articles/FrmArticulosFac2.h"
#include "articles/FrmCombo.h"
#include "articles/FrmFindArticulosP.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "platform/Grilla.h"
#include "reports/GrabadorReportes.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTabBar>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QtTest/QTest>

using namespace basConexiones;

namespace {

class PantallasArticulos : public PruebaArticulos {
protected:
    void TearDown() override {
        delete combo.data();
        delete art.data();
        Opciones::Limpiar();
        PruebaArticulos::TearDown();
    }
    /// El portón (compuesto) y dos componentes con su precio de la lista 1, sublista 1.
    void Porton() {
        porton = crearArticulo(ArticuloPrueba(1, "PORTON").columna("afipivaid", 3).precio(1, 1, 0));
        chapa = crearArticulo(ArticuloPrueba(2, "CHAPA").columna("afipivaid", 3).precio(1, 1, 40));
        cano = crearArticulo(ArticuloPrueba(3, "CANO").columna("afipivaid", 3).precio(1, 1, 20));
        combo = new FrmCombo();
        combo->ElegirArticulo(porton);
    }
    void Agregar(qint64 componente) {
        dialogos().ResponderMensaje(Dialogos::RespSi);
        combo->AgregarComponente(componente);
    }
    static QString Valor(const QString& sql, const Valores& v = {}) { return Formato::Texto(ValorConsulta(sql, v)); }
    void Casilla(FrmCombo::Casilla c, const QString& v) {
        combo->Dbl(c)->setText(v);
        combo->DejarCasilla(c);
    }
    /// La ficha abierta con un artículo, y su IVA elegido.
    void AbrirFichaConIva(const char* iva) {
        crearArticulo(ArticuloPrueba(1, "PRIMERO"));
        art = new FrmArticulosFac();
        PantallaPrueba::Activar(art);
        QComboBox* cmb = art->Form().CmbData[0];
        cmb->setCurrentIndex(cmb->findText(QString::fromUtf8(iva)));
    }
    QPointer<FrmCombo> combo;
    QPointer<FrmArticulosFac> art;
    qint64 porton = 0, chapa = 0, cano = 0;
};

TEST_P(PantallasArticulos, ElAnalisisDeCostosCalculaGrabaEImprime) {
    Porton();
    combo->NuevaVersion();
    ASSERT_EQ(combo->Version(), 1);
    Agregar(chapa);
    // El renglón, la fila de mano de obra en cero y el artículo compuesto.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM combos WHERE articulofacid = ? AND NroVersion = 1", {porton}), "1");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CombosManoObra WHERE Articulofacid = ? AND NroVersion = 1", {porton}), "1");
    EXPECT_EQ(Valor("SELECT escombo FROM ArticulosFac WHERE ArticuloFacId = ?", {porton}), "1");
    Agregar(cano);
    ASSERT_EQ(combo->Fg1()->Rows(), 3);
    // Cantidades: 2 chapas (80) y 1 caño (20) = 100 de materiales; 1500 se muestra con miles.
    combo->Fg1()->SetTextMatrix(1, 4, "2");
    combo->DespuesDeEditar(1, 4);
    combo->Fg1()->SetTextMatrix(2, 4, "1500");
    combo->DespuesDeEditar(2, 4);
    EXPECT_EQ(combo->Fg1()->TextMatrix(2, 4), "1,500.00");
    EXPECT_EQ(combo->Fg1()->TextMatrix(2, 6), "30,000.00");
    EXPECT_EQ(Valor("SELECT cantidad FROM combos WHERE artcomboid = ?", {cano}), "1500");
    combo->Fg1()->SetTextMatrix(2, 4, "1");
    combo->DespuesDeEditar(2, 4);
    EXPECT_EQ(combo->TxtCostoMaterial()->text(), "100.00");
    // La observación sin apóstrofos y cortada a 50.
    combo->Fg1()->SetTextMatrix(1, 7, "l'hoja d'" + QString(60, 'x'));
    combo->DespuesDeEditar(1, 7);
    EXPECT_EQ(Valor("SELECT Observacion FROM combos WHERE artcomboid = ?", {chapa}), "lhoja d" + QString(41, 'x'));

    Casilla(FrmCombo::PrecioManoObra, "10");
    Casilla(FrmCombo::CantManoObra, "5");
    Casilla(FrmCombo::GastosGrales, "10");
    Casilla(FrmCombo::CargasSociales, "20");
    Casilla(FrmCombo::Flete, "10");
    Casilla(FrmCombo::Dto, "10");
    Casilla(FrmCombo::Utilidad, "20");
    Casilla(FrmCombo::Impuestos, "3.98");
    EXPECT_EQ(combo->TxtCostoManoObra()->text(), "50.00");
    EXPECT_EQ(combo->TxtGastosGrales()->text(), "5.00");
    EXPECT_EQ(combo->TxtCargasSociales()->text(), "10.00");
    EXPECT_EQ(combo->TxtCostoFabrica()->text(), "165.00");
    EXPECT_EQ(combo->TxtCostoFabricaFinal()->text(), "181.50");
    EXPECT_EQ(combo->TxtPrecioVenta()->text(), "200.00");
    EXPECT_EQ(Valor("SELECT utilidad FROM CombosManoObra WHERE Articulofacid = ?", {porton}), "20");

    // "Grabar": el costo final al precio base y el precio de venta a la lista 1, sublista 1.
    dialogos().ResponderMensaje(Dialogos::RespSi);
    combo->Command(7)->click();
    EXPECT_EQ(Valor("SELECT prebase FROM ArticulosFac WHERE ArticuloFacId = ?", {porton}), "181.5");
    EXPECT_EQ(Valor("SELECT PreUnitario FROM PreciosFac WHERE ArticuloFacId = ? AND ListaId = 1 AND SubListaId = 1", {porton}), "200");
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "El precio se guardó Correctamente"));

    // El impreso: costo final y precio final sin los impuestos.
    GrabadorReportes::Guardia g;
    combo->Command(3)->click();
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 5950);
    EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"nommat", "CostoFinal:N", "PrecioFinal:N"}),
              QStringList({"CHAPA|181.50|196.02", "CANO|181.50|196.02"}));
}

// Una cifra que no es tal en el análisis de costos no se guarda (antes "２０" en "Utilidad" guardaba
// PorUtilidad 0): el cuadro vuelve a lo guardado y se dice; una cantidad de un renglón igual.
TEST_P(PantallasArticulos, ElAnalisisDeCostosNoGuardaUnaCifraQueNoEsTal) {
    Porton();
    combo->NuevaVersion();
    Agregar(chapa);
    Casilla(FrmCombo::Utilidad, "20");
    ASSERT_EQ(Valor("SELECT utilidad FROM CombosManoObra WHERE Articulofacid = ?", {porton}), "20");
    for (const char* texto : {"２０", "20abc", "1e20"}) {
        SCOPED_TRACE(texto);
        dialogos().Limpiar();
        Casilla(FrmCombo::Utilidad, QString::fromUtf8(texto));
        EXPECT_EQ(dialogos().Textos(), QStringList{Formato::LeerCifra(QString::fromUtf8(texto)).Aviso(QStringLiteral("La cifra"))});
        EXPECT_EQ(combo->Dbl(FrmCombo::Utilidad)->text(), "20.00");
        EXPECT_EQ(Valor("SELECT utilidad FROM CombosManoObra WHERE Articulofacid = ?", {porton}), "20");
    }
    // "Grabar" con un cuadro que no es una cifra no pregunta ni guarda.
    const QString precio = QStringLiteral("SELECT COALESCE(PorUtilidad, -1) AS u, PreUnitario AS p FROM PreciosFac WHERE ArticuloFacId = ? AND "
                                          "ListaId = 1 AND SubListaId = 1");
    const QStringList antes = FilasTexto(GetRs(precio, {porton}), {"u:N", "p:N"});
    combo->Dbl(FrmCombo::Utilidad)->setText(QStringLiteral("２０"));
    dialogos().Limpiar();
    combo->Command(7)->click();
    EXPECT_EQ(dialogos().Textos(), QStringList{Formato::LeerCifra(QStringLiteral("２０")).Aviso(QStringLiteral("La cifra"))});
    EXPECT_EQ(FilasTexto(GetRs(precio, {porton}), {"u:N", "p:N"}), antes);
    combo->Dbl(FrmCombo::Utilidad)->setText(QStringLiteral("20.00"));
    // La cantidad de un renglón.
    combo->Fg1()->SetTextMatrix(1, 4, "2");
    combo->DespuesDeEditar(1, 4);
    combo->Fg1()->SetTextMatrix(1, 4, "2,5x");
    dialogos().Limpiar();
    combo->DespuesDeEditar(1, 4);
    EXPECT_EQ(dialogos().Textos(), QStringList{Formato::LeerCifra(QStringLiteral("2,5x")).Aviso(QStringLiteral("La cantidad"))});
    EXPECT_EQ(combo->Fg1()->TextMatrix(1, 4), "2.00");
    EXPECT_EQ(Valor("SELECT cantidad FROM combos WHERE artcomboid = ?", {chapa}), "2");
    combo->Fg1()->SetTextMatrix(1, 4, "2,5");
    combo->DespuesDeEditar(1, 4);
    EXPECT_EQ(Valor("SELECT cantidad FROM combos WHERE artcomboid = ?", {chapa}), "2.5");
}

// Quien solo consulta las herramientas ve el análisis de costos sin escribir nada: ni el costo que
// se calcula al mostrarlo ni los cuadros que deja se guardan, y cambiar un renglón se rechaza.
TEST_P(PantallasArticulos, QuienSoloConsultaVeElAnalisisDeCostosSinGrabar) {
    Porton();
    combo->NuevaVersion();
    Agregar(chapa);
    combo->Fg1()->SetTextMatrix(1, 4, "2");
    combo->DespuesDeEditar(1, 4);
    ASSERT_EQ(Valor("SELECT costo FROM combos WHERE artcomboid = ?", {chapa}), "80");
    ASSERT_TRUE(UsuarioPrueba::Ingresar(31, "LECTOR", {"mnuSistema", "mnuHerramientas"}, true));
    // El precio del componente cambió: mostrar la versión recalcula el costo, que no se guarda.
    EjecutarDirecto("UPDATE PreciosFac SET PreUnitario = 50 WHERE ArticuloFacId = ?", {chapa});
    combo->CargarVersiones();
    EXPECT_EQ(combo->TxtCostoMaterial()->text(), "100.00");
    Casilla(FrmCombo::PrecioManoObra, "10");
    EXPECT_EQ(combo->TxtCostoManoObra()->text(), "0.00");
    combo->Fg1()->SetTextMatrix(1, 4, "3");
    QString descripcion;
    EXPECT_EQ(NumeroDeError([&] { combo->DespuesDeEditar(1, 4); }, nullptr, &descripcion), Err::Negocio);
    EXPECT_TRUE(descripcion.startsWith("Sin permiso para modificar el análisis de costos: el usuario LECTOR")) << descripcion.toStdString();
    EXPECT_EQ(Valor("SELECT costo FROM combos WHERE artcomboid = ?", {chapa}), "80");
    EXPECT_EQ(Valor("SELECT cantidad FROM combos WHERE artcomboid = ?", {chapa}), "2");
    EXPECT_EQ(Valor("SELECT CostoMo FROM CombosManoObra WHERE Articulofacid = ?", {porton}), "0");
    basUsuarios::CerrarSesion();
}

TEST_P(PantallasArticulos, VersionesAgregarYEliminar) {
    Porton();
    // Sin versiones "Nueva Vers." propone la 1; sin versión elegida no se agrega nada.
    combo->Command(1)->click();
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Debe seleccionar una versión"));
    combo->NuevaVersion();
    EXPECT_EQ(combo->CmbVersion()->count(), 1);
    EXPECT_EQ(combo->CmbVersion()->itemText(0), "1");
    Agregar(chapa);
    combo->NuevaVersion();
    Agregar(cano);
    combo->NuevaVersion();
    QStringList versiones;
    for (int i = 0; i < combo->CmbVersion()->count(); ++i) versiones << combo->CmbVersion()->itemText(i);
    EXPECT_EQ(versiones, QStringList({"3", "2", "1"}));
    EXPECT_EQ(combo->Fg1()->Rows(), 1);
    // Quitar el renglón de la versión 2 deja el artículo compuesto: la versión 1 tiene renglones.
    combo->CargarVersiones();
    ASSERT_EQ(combo->Version(), 2);
    combo->Fg1()->SetRow(1);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    combo->Command(2)->click();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM combos WHERE articulofacid = ?", {porton}), "1");
    EXPECT_EQ(Valor("SELECT escombo FROM ArticulosFac WHERE ArticuloFacId = ?", {porton}), "1");
    // Sin renglones en ninguna versión deja de serlo; imprimir sin renglones avisa.
    combo->CargarVersiones();
    combo->Fg1()->SetRow(1);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    combo->Command(2)->click();
    EXPECT_EQ(Valor("SELECT escombo FROM ArticulosFac WHERE ArticuloFacId = ?", {porton}), "0");
    combo->Command(3)->click();
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No hay registros para mostrar"));
    // La alícuota de un id sin fila es 21.
    EXPECT_EQ(FrmCombo::GetIva(999, 0), Importe(21));
    EXPECT_EQ(FrmCombo::GetIva(2, 0), Importe::DesdeTexto("10.5"));
}

TEST_P(PantallasArticulos, CodigoLibreYCodigoRepetido) {
    for (int c = 1; c <= 5; ++c) crearArticulo(ArticuloPrueba(c, QString("ART %1").arg(c)).seccion(1));
    crearArticulo(ArticuloPrueba(9, "OTRA SECCION").seccion(2));
    art = new FrmArticulosFac();
    PantallaPrueba::Activar(art);
    QLineEdit* codigo = art->Form().TxtData[1];
    const struct {
        const char* escrito;
        const char* propuesto;
    } casos[] = {{"0", "6"}, {"1", "6"}, {"7", "7"}, {"9", "10"}};
    for (const auto& c : casos) {
        codigo->setText(c.escrito);
        art->GenCod();
        EXPECT_EQ(codigo->text(), c.propuesto) << c.escrito;
    }
    codigo->setText("");
    art->GenCod();
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "El Código que ingresó no es numerico"));
    // Repetido: el mensaje con el artículo que lo tiene; libre: la fila lo toma.
    codigo->setText("3");
    EXPECT_FALSE(art->ControlarCodigo());
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "El Código '3' ya lo tiene asignado el artículo ART 3"));
}

TEST_P(PantallasArticulos, AgregarPreparaElAltaYGrabaConSusPrecios) {
    crearArticulo(ArticuloPrueba(1, "PRIMERO").seccion(1));
    art = new FrmArticulosFac();
    PantallaPrueba::Activar(art);
    art->Form().CmdABM[0]->click();
    EXPECT_EQ(art->Agregando(), 1);
    EXPECT_EQ(art->Form().TxtData[17]->text(), "A");
    EXPECT_EQ(art->Form().TxtData[6]->text(), "U");
    EXPECT_EQ(art->Form().TxtData[10]->text(), "99999");
    EXPECT_EQ(art->Form().TxtData[14]->text(), "#######0.00");
    EXPECT_TRUE(art->Form().ChkData[0]->isChecked());
    clsArticulosFac* c = art->Clase();
    EXPECT_EQ(c->Campos("movstock").toString(), "SI");
    EXPECT_EQ(c->Campos("TomaPesaje").toString(), "NO");
    EXPECT_EQ(Importe::Desde(c->Campos("StkMaximo")), Importe(99999));
    // Otra sesión toma el código antes de grabar: no se graba nada.
    c->SetCampos("Codigo", 7);
    c->SetCampos("Nombre", "NUEVO");
    art->Form().TxtData[11]->setText("150");
    c->SetCampos("prebase", 150);
    crearArticulo(ArticuloPrueba(7, "DE OTRA SESION"));
    art->Form().CmdABM[0]->click();
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "El Código '7' ya lo tiene asignado el artículo DE OTRA SESION"));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ArticulosFac WHERE Nombre = 'NUEVO'"), "0");
    c->SetCampos("Codigo", 8);
    art->Form().CmdABM[0]->click();
    const QString id = Valor("SELECT ArticuloFacId FROM ArticulosFac WHERE Codigo = 8");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(precios(id.toLongLong()).value(0), "1|1|0.00|0.00|150.00");
}

TEST_P(PantallasArticulos, LaCadenaDePreciosSigueAlPrecioBase) {
    EjecutarDirecto("INSERT INTO ImpuestoInt (nombre, IMPORTE, Porcentaje) VALUES ('FIJO', 5, 0)");
    EjecutarDirecto("INSERT INTO ImpuestoInt (nombre, IMPORTE, Porcentaje) VALUES ('OCHO', 0, 8)");
    EjecutarDirecto("INSERT INTO ImpuestoInt (nombre, IMPORTE, Porcentaje) VALUES ('A NINGUNO', 0, 0)");
    crearArticulo(ArticuloPrueba(1, "PRIMERO"));
    art = new FrmArticulosFac();
    PantallaPrueba::Activar(art);
    QComboBox* iva = art->Form().CmbData[0];
    QComboBox* interno = art->Form().CmbData[1];
    iva->setCurrentIndex(iva->findText("IVA 21 %"));
    interno->setCurrentIndex(interno->findText("A NINGUNO"));
    QLineEdit* base = art->Form().TxtData[11];
    base->setText("100");
    EXPECT_EQ(art->Txt(13)->text(), "100");
    EXPECT_EQ(art->Txt(15)->text(), "100");
    EXPECT_EQ(art->Txt(16)->text(), "121");
    art->Txt(15)->setText("150");
    art->CalcularUtilidad();
    EXPECT_EQ(art->Txt(14)->text(), "50");
    base->setText("200");
    EXPECT_EQ(art->Txt(15)->text(), "300");
    EXPECT_EQ(art->Txt(16)->text(), "363");
    base->setText("1,234.50");
    EXPECT_EQ(art->Txt(15)->text(), "1851.75");
    art->Txt(14)->setText("0");
    base->setText("100");
    interno->setCurrentIndex(interno->findText("FIJO"));
    EXPECT_EQ(art->Txt(16)->text(), "126");
    interno->setCurrentIndex(interno->findText("OCHO"));
    EXPECT_EQ(art->Txt(16)->text(), "129");
}

// Un precio base que no es una cifra no da precios (antes "１２３" o 9999999999999999 daban los tres
// precios en 0); pegado o tipeado de más, no entra y se dice (antes 900000000000000 tipeado quedaba
// en 90000000000000 y se tomaba).
TEST_P(PantallasArticulos, UnPrecioBaseQueNoEsUnaCifraNoDaPreciosNiSeToma) {
    AbrirFichaConIva("IVA 21 %");
    QLineEdit* base = art->Form().TxtData[11];
    base->setText("100");
    ASSERT_EQ(art->Txt(16)->text(), "121");
    for (const char* texto : {"１２３", "9999999999999999", "12abc"}) {
        base->setText(QString::fromUtf8(texto));
        for (int i : {13, 15, 16}) EXPECT_EQ(art->Txt(i)->text(), QString()) << texto << " " << i;
    }
    base->setText("1.234,50");
    EXPECT_EQ(art->Txt(15)->text(), "1234.5");

    // En la carga: lo pegado pasa por la lectura y lo tipeado de más no se toma.
    art->Form().CmdABM[0]->click();
    QComboBox* iva = art->Form().CmbData[0];
    iva->setCurrentIndex(iva->findText("IVA 21 %"));
    ASSERT_TRUE(base->isEnabled());
    ASSERT_TRUE(base->property("Tag").toString().startsWith("N(")) << base->property("Tag").toString().toStdString();
    base->setFocus();
    QApplication::processEvents();
    base->setText("100");
    QApplication::clipboard()->setText(QStringLiteral("１２３"));
    dialogos().Limpiar();
    QTest::keyClick(base, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialogos().Textos(), QStringList{QStringLiteral("Lo pegado \"１２３\" no es un número: lleva cifras que no son de 0 a 9")});
    EXPECT_EQ(base->text(), "100");
    EXPECT_EQ(art->Txt(16)->text(), "121");
    base->selectAll();
    QTest::keyClicks(base, QStringLiteral("900000000000000"));
    EXPECT_EQ(base->property("AvisoEdicion").toString().left(30), QStringLiteral("El cuadro admite hasta 14 cifr"));
    dialogos().Limpiar();
    art->Form().TxtData[2]->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(dialogos().Textos().size(), 1);
    EXPECT_TRUE(dialogos().Textos().first().startsWith("El número escrito no entra en el cuadro")) << dialogos().Textos().first().toStdString();
    EXPECT_NE(base->text().size(), 14);
    EXPECT_NE(Importe::Desde(art->Clase()->Campos("prebase")), Importe::DesdeTexto("90000000000000"));
}

TEST_P(PantallasArticulos, LasDosEdicionesSeAbrenPorSuNombreConElDerechoDeHerramientas) {
    for (const char* v : {"FrmArticulosFac", "FrmArticulosFac2", "FrmCombo"}) {
        ASSERT_NE(Registro::Ventanas().Buscar(v), nullptr) << v;
        EXPECT_EQ(*Registro::DerechosVentanas().Buscar(v), "mnuHerramientas") << v;
    }
    crearArticulo(ArticuloPrueba(1, "PRIMERO"));
    art = new FrmArticulosFac2();
    PantallaPrueba::Activar(art);
    EXPECT_TRUE(art->SegundaEdicion());
    EXPECT_EQ(art->Form().TxtData[21]->property("dataField").toString(), "CodBarra1");
    EXPECT_EQ(art->Form().TxtData[25]->property("dataField").toString(), "CodBarra5");
    ASSERT_NE(art->Proveedor2(), nullptr);
    EXPECT_EQ(art->Proveedor2()->text(), "PRIMERO");
    // Una foto solo es un nombre de la carpeta de imágenes.
    art->MostrarFoto("../x.jpg");
    EXPECT_TRUE(art->Foto()->pixmap().isNull());
}

TEST_P(PantallasArticulos, LaPlanillaPorDepositoYLaListaCruzada) {
    crearDeposito(1, "Central");
    crearDeposito(2, "Norte");
    crearDeposito(3, "Sur");
    crearDeposito(4, "Viejo", "B");
    const qint64 a = crearArticulo(ArticuloPrueba(1, "ALFA").columna("estado", "A").precio(1, 1, 10).precio(1, 2, 12));
    const qint64 b = crearArticulo(ArticuloPrueba(2, "BETA").columna("estado", "A").precio(1, 1, 20).precio(1, 2, 25));
    crearStock(a, 1, 5);
    crearStock(a, 3, 2);
    crearStock(a, 4, 100);
    crearStock(b, 1, 3);
    crearStock(b, 2, -3);
    GrabadorReportes::Guardia g;
    clsArticulosFac().Imprimir_Stock_Depositos();
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 584);
    EXPECT_EQ(g->Pedidos[0].Valor("Dep1")->toString(), "Central");
    EXPECT_EQ(g->Pedidos[0].Valor("Dep3")->toString(), "Sur");
    EXPECT_EQ(g->Pedidos[0].Valor("Dep4")->toString(), "Total");
    // BETA suma cero y no sale; el depósito dado de baja no tiene columna pero su stock se suma. Los
    // tres depósitos y el total, en la primera banda con sus títulos.
    EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"banda", "nombre", "tit1", "val1:N", "val2:N", "val3:N", "tit4", "val4:N", "SumStock:N"}),
              QStringList({"1|ALFA|Central|5.00|0.00|2.00|Total|107.00|107.00"}));
    EXPECT_EQ(FilasTexto(clsArticulosFac().StockDepositos(FiltroListados()), {"nombre", "dep1:N", "dep2:N", "dep3:N", "dep4:N"}),
              QStringList({"ALFA|5.00|0.00|2.00|107.00"}));

    // La lista cruzada: una columna por sublista con precios entre las filas leídas; la que no tiene
    // ninguno no sale, y el precio que falta queda en blanco.
    const auto columnas = [](const Recordset& r) {
        QStringList l;
        for (int i = 0; i < r.FieldCount(); ++i) l << r.Info(i).Name;
        return l;
    };
    const Recordset x = clsArticulosFac().ListaCruzada(FiltroListados());
    EXPECT_EQ(columnas(x), QStringList({"codigo_art", "nombre_art", "CONTADO", "CUENTA CORRIENTE"}));
    EXPECT_EQ(FilasTexto(x, {"codigo_art", "CONTADO:N", "CUENTA CORRIENTE:N"}), QStringList({"1|10.00|12.00", "2|20.00|25.00"}));
    EjecutarDirecto("INSERT INTO PreciosFac (ArticuloFacId, ListaId, SubListaId, PreUnitario) VALUES (?, 2, 1, 8)", {a});
    const Recordset todas = clsArticulosFac().ListaCruzada(FiltroListados());
    EXPECT_EQ(columnas(todas), QStringList({"codigo_art", "nombre_art", "CONTADO", "CUENTA CORRIENTE", "MAYORISTA CONTADO"}));
    EXPECT_EQ(FilasTexto(todas, {"codigo_art", "MAYORISTA CONTADO:N"}), QStringList({"1|8.00", "2|"}));
    FiltroListados uno;
    uno.lista = 1;
    EXPECT_EQ(columnas(clsArticulosFac().ListaCruzada(uno)), QStringList({"codigo_art", "nombre_art", "CONTADO", "CUENTA CORRIENTE"}));
    FiltroListados dos;
    dos.lista = 2;
    const Recordset y = clsArticulosFac().ListaCruzada(dos);
    EXPECT_EQ(columnas(y), QStringList({"codigo_art", "nombre_art", "MAYORISTA CONTADO"}));
    EXPECT_EQ(FilasTexto(y, {"codigo_art", "MAYORISTA CONTADO:N"}), QStringList({"1|8.00"}));
}

TEST_P(PantallasArticulos, ListaDeContadoYCuentaCorrientePorArticulo) {
    // La lista es la de la sección 4 (el valor de la instalación por omisión).
    while (ValorConsulta("SELECT COALESCE(MAX(SeccionId), 0) FROM Seccion").toLongLong() < 4)
        EjecutarDirecto("INSERT INTO Seccion (Nombre, Codigo, Estado, borrado) VALUES ('SECCION', 4, 'A', 0)");
    const qint64 s = 4;
    crearArticulo(ArticuloPrueba(10, "DOS PRECIOS").seccion(s).columna("afipivaid", 3).precio(1, 1, 100).precio(1, 2, 110));
    crearArticulo(ArticuloPrueba(11, "SOLO CONTADO").seccion(s).columna("afipivaid", 3).precio(1, 1, 50));
    crearArticulo(ArticuloPrueba(36, "EXCLUIDO").seccion(s).precio(1, 1, 1).precio(1, 2, 1));
    crearArticulo(ArticuloPrueba(131, "CODIGO ALTO").seccion(s).precio(1, 1, 1).precio(1, 2, 1));
    GrabadorReportes::Guardia g;
    dialogos().ResponderMensaje(Dialogos::RespNo);
    clsArticulosFac().Imprimir_Listas_Quintara(3, "GENERAL", 0, false);
    dialogos().ResponderMensaje(Dialogos::RespNo);
    clsArticulosFac().Imprimir_Listas_Quintara(1, "GENERAL", 0, false);
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(g->Pedidos[0].Numero, 439);
    EXPECT_EQ(g->Pedidos[0].Valor("Bandera_439")->toString(), "1");
    EXPECT_EQ(g->Pedidos[0].Valor("ctdo")->toString(), "Precio S/IVA");
    EXPECT_EQ(g->Pedidos[0].Valor("lblFechaV")->toString(), "Actual");
    EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"PRODUCTO", "CONTADO:N", "CTACTE:N"}),
              QStringList({"DOS PRECIOS|100.00|133.10", "SOLO CONTADO|50.00|0.00"}));
}

TEST_P(PantallasArticulos, ListasDePreciosYDeStockEligenSuReporte) {
    crearArticulo(ArticuloPrueba(1, "ALFA").columna("afipivaid", 3).precio(1, 1, 100));
    GrabadorReportes::Guardia g;
    EncabezadoListado e;
    e.rpt = 3;
    e.Hoja = 4;
    clsArticulosFac().Imprimir_Articulos(FiltroListados(), e);
    e.rpt = 0;
    Opciones::Activar("OpcionListaColumnas");
    dialogos().ResponderEntrada("1");
    clsArticulosFac().Imprimir_Articulos(FiltroListados(), e);
    dialogos().ResponderMensaje(Dialogos::RespSi);
    clsArticulosFac().Imprimir_List_Stock(FiltroListados(), e);
    dialogos().ResponderMensaje(Dialogos::RespNo);
    clsArticulosFac().Imprimir_List_Stock(FiltroListados(), e);
    ASSERT_EQ(g->Pedidos.size(), 4u);
    EXPECT_EQ(g->Pedidos[0].Numero, 521);
    EXPECT_EQ(g->Pedidos[0].Valor("pagee")->toInt(), 3);
    EXPECT_EQ(g->Pedidos[1].Numero, 515);
    EXPECT_EQ(g->Pedidos[2].Numero, 523);
    EXPECT_EQ(g->Pedidos[3].Numero, 518);
    FiltroListados nada;
    nada.seccion = 99;
    clsArticulosFac().Imprimir_Stock_Depositos(nada);
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No se encuentran datos. Verifique datos ingresados"));
}

TEST_P(PantallasArticulos, LaFilaElegidaPosicionaLosCombosYSalirNoDejaUnAltaAMedias) {
    crearArticulo(ArticuloPrueba(1, "RARO").columna("estado", "X"));
    art = new FrmArticulosFac();
    PantallaPrueba::Activar(art);
    Grilla* g = qobject_cast<Grilla*>(art->Form().fgrData);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->Rows(), 2);
    // La fila de títulos no hace nada; la del artículo lo muestra en la solapa General.
    art->Form().SSTData->setCurrentIndex(0);
    art->MostrarFila(0);
    EXPECT_EQ(art->Form().SSTData->currentIndex(), 0);
    art->MostrarFila(1);
    EXPECT_EQ(art->Form().SSTData->currentIndex(), 1);
    EXPECT_EQ(art->Cmb(0)->currentText(), "B - Baja");
    EXPECT_EQ(art->Cmb(5)->currentText(), "0 - SIN CLASIFICAR");
    // Mientras se agrega, "&Salir" se niega y el alta sigue abierta.
    art->Form().CmdABM[0]->click();
    art->Form().CmdABM[8]->click();
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Debe Grabar o Cancelar los Cambios Antes de Salir"));
    EXPECT_TRUE(art->isVisible());
    EXPECT_EQ(art->Form().CmdABM[0]->text(), clsABM::Grabar);
}

// La lista de "Seleccion" va en el orden que dice "Orden:" (el código, o el número del artículo si se
// elige ese) y no por nombre; una fila elegida con un clic (o con las flechas) es el artículo que
// muestra "General", no el primero por código. Mientras se edita, elegir otra fila no cambia el
// artículo que se edita.
TEST_P(PantallasArticulos, LaListaVaEnElOrdenElegidoYLaFilaElegidaEsLaQueMuestraGeneral) {
    // Números de artículo en otro orden que los códigos, y los nombres en otro más.
    const qint64 zeta = crearArticulo(ArticuloPrueba(30, "AAA ZETA"));
    const qint64 alfa = crearArticulo(ArticuloPrueba(10, "CCC ALFA"));
    const qint64 beta = crearArticulo(ArticuloPrueba(20, "BBB BETA"));
    art = new FrmArticulosFac();
    PantallaPrueba::Activar(art);
    Grilla* g = qobject_cast<Grilla*>(art->Form().fgrData);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->Rows(), 4);
    const auto columna = [g](int c) {
        QStringList r;
        for (int f = 1; f < g->Rows(); ++f) r << g->TextMatrix(f, c);
        return r;
    };
    EXPECT_EQ(art->Form().cmbOrden->currentIndex(), 0);
    EXPECT_EQ(columna(1), (QStringList{"10", "20", "30"}));
    art->Form().cmbOrden->setCurrentIndex(1);
    EXPECT_EQ(columna(0), (QStringList{QString::number(zeta), QString::number(alfa), QString::number(beta)}));
    art->Form().cmbOrden->setCurrentIndex(0);
    EXPECT_EQ(columna(1), (QStringList{"10", "20", "30"}));
    // Un clic en la fila de BBB BETA: "General" muestra BBB BETA.
    art->Form().SSTData->setCurrentIndex(0);
    const int filaBeta = int(columna(1).indexOf("20")) + 1;
    // (la fila de títulos es el encabezado de la tabla: la fila f de la grilla es la f - 1 del modelo)
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(filaBeta - 1, 2)).center());
    ASSERT_EQ(g->Row(), filaBeta);
    EXPECT_EQ(art->Form().SSTData->currentIndex(), 0);
    art->Form().SSTData->setCurrentIndex(1);
    EXPECT_EQ(art->Form().TxtData[0]->text(), QString::number(beta));
    // Mientras se edita, la fila elegida no cambia el artículo en la pantalla.
    art->Form().CmdABM[1]->click();
    ASSERT_FALSE(art->Form().CmdABM[1]->text() == clsABM::Editar);
    g->Select(int(columna(1).indexOf("30")) + 1, 2);
    EXPECT_EQ(art->Form().TxtData[0]->text(), QString::number(beta));
}

TEST_P(PantallasArticulos, LosTitulosDeLaListaDeContadoSiguenALaListaYALaForma) {
    while (ValorConsulta("SELECT COALESCE(MAX(SeccionId), 0) FROM Seccion").toLongLong() < 4)
        EjecutarDirecto("INSERT INTO Seccion (Nombre, Codigo, Estado, borrado) VALUES ('SECCION', 4, 'A', 0)");
    crearSubLista(2, 2, "MAYORISTA CUENTA CORRIENTE");
    crearArticulo(ArticuloPrueba(10, "DOS PRECIOS").seccion(4).columna("afipivaid", 3).precio(1, 1, 100).precio(1, 2, 110)
                      .precio(2, 1, 90).precio(2, 2, 95));
    const struct {
        int lista;
        int forma;
        const char* ctdo;
        const char* pre15d;
        const char* columnas;   // CONTADO y CTACTE (vacía la que la forma deja fuera)
    } casos[] = {{1, 1, "", "Precio C/IVA", "|133.10"},
                 {2, 1, "", "Contado", "|90.00"},
                 {1, 2, "Precio S/IVA", "", "100.00|"},
                 {2, 2, "Contado", "", "95.00|"}};
    for (const auto& c : casos) {
        GrabadorReportes::Guardia g;
        dialogos().ResponderMensaje(Dialogos::RespNo);
        clsArticulosFac().Imprimir_Listas_Quintara(c.lista, "LISTA", c.forma, true);
        ASSERT_EQ(g->Pedidos.size(), 1u) << c.lista << c.forma;
        EXPECT_EQ(g->Pedidos[0].Valor("ctdo")->toString(), c.ctdo) << c.lista << c.forma;
        EXPECT_EQ(g->Pedidos[0].Valor("pre15d")->toString(), c.pre15d) << c.lista << c.forma;
        EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"CONTADO:N", "CTACTE:N"}), QStringList{c.columnas}) << c.lista << c.forma;
        EXPECT_EQ(g->Pedidos[0].Valor("Bandera_439")->toString(), "0");
    }
}

// El precio con IVA de la lista es precio × (100 + IVA) / 100, redondeado una sola vez: 1.2355 ×
// 1.21 = 1.494955 (antes pasaba por 1.4950 y daba 1.50).
TEST_P(PantallasArticulos, ElPrecioConIvaDeLaListaSeRedondeaUnaSolaVez) {
    while (ValorConsulta("SELECT COALESCE(MAX(SeccionId), 0) FROM Seccion").toLongLong() < 4)
        EjecutarDirecto("INSERT INTO Seccion (Nombre, Codigo, Estado, borrado) VALUES ('SECCION', 4, 'A', 0)");
    crearArticulo(ArticuloPrueba(10, "CLAVO").seccion(4).columna("afipivaid", 3).precio(1, 1, Importe::DesdeTexto("1.2355"))
                      .precio(1, 2, Importe::DesdeTexto("1.2356")));
    GrabadorReportes::Guardia g;
    dialogos().ResponderMensaje(Dialogos::RespNo);
    clsArticulosFac().Imprimir_Listas_Quintara(1, "LISTA", 0, true);
    ASSERT_EQ(g->Pedidos.size(), 1u);
    // La lista 1 muestra la cuenta corriente con IVA: 1.2356 × 1.21 = 1.495076 → 1.50.
    EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"CTACTE:N", "CTACTEIVA:N", "CONTADOIVA:N"}), QStringList{"1.50|1.50|1.49"});
}

TEST_P(PantallasArticulos, F1EnElArticuloAbreElBuscadorDeProveedoresConLoEscrito) {
    Porton();
    // Como todo artículo grabado, con su fila de stock.
    crearDeposito(1, "CENTRAL");
    crearStock(porton, 1, 0);
    delete combo.data();
    combo = new FrmCombo();
    PantallaPrueba::Activar(combo);
    combo->TxtBuscar(1)->setFocus();
    combo->TxtBuscar(1)->setText("PORT");
    QString buscado;
    PantallaPrueba::AlAbrir<FrmFindArticulosP>([&](FrmFindArticulosP& f) {
        buscado = f.txtFInd()->text();
        ASSERT_GT(f.Modelo().rowCount(), 0) << dialogos().Textos().join(" | ").toStdString();
        f.ListArt()->setCurrentIndex(f.Modelo().index(0, 0));
        f.Cmd(0)->click();
    });
    QTest::keyClick(combo->TxtBuscar(1), Qt::Key_F1);
    EXPECT_EQ(buscado, "PORT");
    EXPECT_EQ(combo->Articulo(), porton);
    EXPECT_EQ(combo->TxtBuscar(0)->text(), "1");
    EXPECT_EQ(combo->TxtBuscar(1)->text(), "PORTON");
}

TEST_P(PantallasArticulos, UnCodigoEscritoYDejadoConTabEligeSuArticuloOSeDiceQueNoExiste) {
    Porton();
    combo->NuevaVersion();
    Agregar(chapa);
    delete combo.data();
    combo = new FrmCombo();
    PantallaPrueba::Activar(combo);
    QLineEdit* codigo = combo->TxtBuscar(0);
    QLineEdit* nombre = combo->TxtBuscar(1);
    const auto escribir = [&](QLineEdit* caja, const QString& texto) {
        caja->setFocus();
        caja->selectAll();
        if (texto.isEmpty()) QTest::keyClick(caja, Qt::Key_Delete);
        else QTest::keyClicks(caja, texto);
        dialogos().Limpiar();
        QTest::keyClick(caja, Qt::Key_Tab);
    };
    // El código del portón, tecla a tecla: al dejarlo con Tab se toma con su nombre y su versión.
    escribir(codigo, "1");
    EXPECT_TRUE(dialogos().Mostrados().empty()) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(combo->Articulo(), porton);
    EXPECT_EQ(codigo->text(), "1");
    EXPECT_EQ(nombre->text(), "PORTON");
    EXPECT_EQ(combo->Version(), 1);
    EXPECT_EQ(combo->Fg1()->Rows(), 2);
    // Uno que no existe, o que no es un número, se dice; el portón sigue elegido y a la vista.
    for (const char* texto : {"999", "1a"}) {
        SCOPED_TRACE(texto);
        escribir(codigo, QString::fromLatin1(texto));
        EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), QLatin1String(texto) == QLatin1String("999") ? QStringLiteral("No existe el artículo de código 999")
                                                                                   : QStringLiteral("El código del artículo")))
            << dialogos().Textos().join(" | ").toStdString();
        EXPECT_EQ(combo->Articulo(), porton);
        EXPECT_EQ(codigo->text(), "1");
        EXPECT_EQ(nombre->text(), "PORTON");
        EXPECT_EQ(combo->Fg1()->Rows(), 2);
    }
    // Otro código que existe cambia el artículo.
    escribir(codigo, "2");
    EXPECT_EQ(combo->Articulo(), chapa);
    EXPECT_EQ(nombre->text(), "CHAPA");
    // Un nombre escrito no elige (lo hace F1): se dice cómo y el cuadro vuelve al elegido.
    escribir(nombre, "CANO");
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "Para elegir el artículo por su nombre, escríbalo y pulse F1"));
    EXPECT_EQ(combo->Articulo(), chapa);
    EXPECT_EQ(nombre->text(), "CHAPA");
    // Sin artículo elegido, un código que no existe deja los cuadros vacíos; el código vacío, todo limpio.
    escribir(codigo, "");
    EXPECT_EQ(combo->Articulo(), 0);
    EXPECT_TRUE(nombre->text().isEmpty());
    escribir(codigo, "77");
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "No existe el artículo de código 77"));
    EXPECT_EQ(combo->Articulo(), 0);
    EXPECT_TRUE(codigo->text().isEmpty());
}

// Un precio calculado que no cabe en un importe se avisa con el mayor importe y su cuadro queda
// vacío: antes 900000000000000 con IVA 21 % mostraba -755,674,407,370,955.16 sin una palabra.
TEST_P(PantallasArticulos, UnPrecioQueNoCabeSeAvisaYNoSeMuestraDadoVuelta) {
    AbrirFichaConIva("IVA 21 %");
    QLineEdit* base = art->Form().TxtData[11];
    const QString mayor = QStringLiteral(" es demasiado grande: el mayor importe que admite el programa es 922,337,203,685,477.58, en más o en menos");
    dialogos().Limpiar();
    base->setText("900000000000000");
    EXPECT_EQ(dialogos().Textos(), QStringList{"El precio con IVA" + mayor});
    EXPECT_EQ(art->Txt(13)->text(), "900000000000000");
    EXPECT_EQ(art->Txt(15)->text(), "900000000000000");
    EXPECT_EQ(art->Txt(16)->text(), "");
    // La utilidad que no cabe, igual.
    dialogos().Limpiar();
    art->Txt(13)->setText("0.0001");
    art->CalcularUtilidad();
    EXPECT_EQ(dialogos().Textos(), QStringList{"El % Utilidad" + mayor});
    EXPECT_EQ(art->Txt(14)->text(), "");
    // Lo que cabe se vuelve a mostrar.
    dialogos().Limpiar();
    base->setText("762000000000000");
    EXPECT_TRUE(dialogos().Textos().isEmpty()) << dialogos().Textos().join(" | ").toStdString();
    EXPECT_EQ(art->Txt(16)->text(), "922020000000000");
}

// En el análisis de costos un importe que no cabe deja vacíos su cuadro y los que siguen, se avisa,
// y "Grabar" lo vuelve a decir sin preguntar ni grabar nada: antes mano de obra 1000000000000 × 1000
// mostraba -844,674,407,370,955.16 y "Grabar" lo guardaba en el precio base y en la lista.
TEST_P(PantallasArticulos, UnCostoQueNoCabeSeAvisaYGrabarNoGuardaNada) {
    Porton();
    combo->NuevaVersion();
    Agregar(chapa);
    const QString mayor = QStringLiteral(" es demasiado grande: el mayor importe que admite el programa es 922,337,203,685,477.58, en más o en menos");
    const QString antes = Valor("SELECT prebase FROM ArticulosFac WHERE ArticuloFacId = ?", {porton}) + "|" +
                          Valor("SELECT PreUnitario FROM PreciosFac WHERE ArticuloFacId = ? AND ListaId = 1 AND SubListaId = 1", {porton});
    Casilla(FrmCombo::PrecioManoObra, "1000000000000");
    dialogos().Limpiar();
    Casilla(FrmCombo::CantManoObra, "1000");
    EXPECT_EQ(dialogos().Textos(), QStringList{"El costo de mano de obra" + mayor});
    EXPECT_EQ(combo->TxtCostoMaterial()->text(), "0.00");
    for (QLineEdit* t : {combo->TxtCostoManoObra(), combo->TxtGastosGrales(), combo->TxtCargasSociales(), combo->TxtCostoFabrica(),
                         combo->TxtCostoFabricaFinal(), combo->TxtPrecioVenta()})
        EXPECT_EQ(t->text(), "") << t->objectName().toStdString();
    dialogos().Limpiar();
    combo->Command(7)->click();
    EXPECT_EQ(dialogos().Textos(), QStringList{"El costo de mano de obra" + mayor});
    EXPECT_EQ(Valor("SELECT prebase FROM ArticulosFac WHERE ArticuloFacId = ?", {porton}) + "|" +
                  Valor("SELECT PreUnitario FROM PreciosFac WHERE ArticuloFacId = ? AND ListaId = 1 AND SubListaId = 1", {porton}),
              antes);
    // Un renglón que no cabe tampoco se toma: la cantidad vuelve a la guardada.
    dialogos().Limpiar();
    combo->Fg1()->SetTextMatrix(1, 4, "99999999999999");
    EXPECT_EQ(NumeroDeError([&] { combo->DespuesDeEditar(1, 4); }), Err::Negocio);
    EXPECT_EQ(combo->Fg1()->TextMatrix(1, 4), "0.00");
    EXPECT_EQ(Valor("SELECT cantidad FROM combos WHERE artcomboid = ?", {chapa}), "0");
    // Con una cantidad que cabe, el cálculo cierra y "Grabar" guarda.
    Casilla(FrmCombo::CantManoObra, "1");
    EXPECT_EQ(combo->TxtPrecioVenta()->text(), "1000000000000.00");
    dialogos().ResponderMensaje(Dialogos::RespSi);
    combo->Command(7)->click();
    EXPECT_TRUE(PantallaPrueba::Mostro(dialogos(), "El precio se guardó Correctamente"));
    EXPECT_EQ(Valor("SELECT prebase FROM ArticulosFac WHERE ArticuloFacId = ?", {porton}), "1000000000000");
}

ERP_INSTANCIAR_MOTORES(PantallasArticulos);

} // namespace
