// El programa que arranca el usuario (el mismo ejecutable de scripts/run.sh), no un ejecutable de
// pruebas: sobre una empresa de demostración nueva, las ventanas de los módulos se ven y se abren.
#include "EntornoPrueba.h"
#include "reports/PaginasReporte.h"
#include "ProgramaPrueba.h"
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QDir>
#include <QTemporaryDir>
#include <sodium.h>

namespace {


TEST(ProgramaEntregado, LosModulosSeVenYSusVentanasSeAbrenDesdeElMenuYPorNombre) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"mnuCategorias", "FrmCategorias", "FrmSecciones", "mnuSegParametrosGenerales", "FrmCartaAdjunta",
                                                "frmOrdMarcas", "frmOrdModelos", "FrmDtoCategorias", "mnuReportes", "frmARDesigner",
                                                "mnuPlanCuentas", "mnuPadron", "FrmClientes", "mnuPadron>CmdTabAux(0)",
                                                "mnuPadron>CmdTabAux(2)", "mnuPadron>CmdTabAux(6)", "mnuPadron>CmdTabAux(11)",
                                                "mnuPadron>CmdTabAux(4)", "mnuPadron>CmdTabAux(8)", "FrmClientesSocios",
                                                "frmClientesDomicilios", "FrmClientesCampos", "FrmClientesReferencias",
                                                "FrmImprimirPadron", "mnuMayorCuentas", "mnuLibroDiario",
                                                "mnuOperacionesVarias", "mnuHerramientas>Text1=FrmImportarPadron>Command1",
                                                "mnuHerramientas>Text1=FrmExportarPadron>Command1", "mnuConciliacion",
                                                "mnuCierreEjercicio", "mnuPadron>CmdABM(17)", "FrmCtaCteCapital", "mnuBalance"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("usuario ADMIN")) << s.lineas.join(" | ").toStdString();
    // Habilitados para ADMIN: los registran bibliotecas de módulos que el programa carga.
    EXPECT_TRUE(s.Tiene("menu mnuCategorias 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuSegParametrosGenerales 1 1"));
    EXPECT_TRUE(s.Tiene("menu mnuPadron 1 1"));
    // Se abren desde su ítem y por su nombre (como desde la caja de comandos de las utilidades).
    EXPECT_TRUE(s.Tiene("abrir mnuCategorias FrmCategorias")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmCategorias FrmCategorias"));
    EXPECT_TRUE(s.Tiene("abrir FrmSecciones FrmSecciones"));
    EXPECT_TRUE(s.Tiene("abrir mnuSegParametrosGenerales FrmParametros"));
    // La carta no tiene ítem de menú: se abre por su nombre, como hija de la ventana principal.
    EXPECT_TRUE(s.Tiene("abrir FrmCartaAdjunta FrmCartaAdjunta"));
    // Marcas y modelos del taller y los descuentos de una parte tampoco tienen ítem.
    EXPECT_TRUE(s.Tiene("abrir frmOrdMarcas frmOrdMarcas"));
    EXPECT_TRUE(s.Tiene("abrir frmOrdModelos frmOrdModelos"));
    EXPECT_TRUE(s.Tiene("abrir FrmDtoCategorias FrmDtoCategorias"));
    // Las definiciones de reportes desde su ítem; el diseñador, ventana propia, por su nombre.
    EXPECT_TRUE(s.Tiene("menu mnuReportes 1 1"));
    EXPECT_TRUE(s.Tiene("abrir mnuReportes FrmReportes")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir frmARDesigner frmARDesigner")) << s.lineas.join(" | ").toStdString();
    // El plan de cuentas, desde Contabilidad (la demostración no le pone clave de supervisor).
    EXPECT_TRUE(s.Tiene("menu mnuPlanCuentas 1 1"));
    EXPECT_TRUE(s.Tiene("abrir mnuPlanCuentas FrmPlanCuentas")) << s.lineas.join(" | ").toStdString();
    // El padrón se abre por su ítem (derecho y clave de supervisor) y, por su nombre, a través de él.
    EXPECT_TRUE(s.Tiene("abrir mnuPadron FrmClientes"));
    EXPECT_TRUE(s.Tiene("abrir FrmClientes FrmClientes"));
    // Los subregistros de la parte a la vista, desde sus botones del padrón; por su nombre, sin parte.
    EXPECT_TRUE(s.Tiene("abrir mnuPadron>CmdTabAux(0) FrmClientesContactos")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuPadron>CmdTabAux(2) FrmClientesSocios"));
    EXPECT_TRUE(s.Tiene("abrir mnuPadron>CmdTabAux(6) FrmClientesCuentasBancarias"));
    EXPECT_TRUE(s.Tiene("abrir mnuPadron>CmdTabAux(11) frmClientesDomicilios"));
    EXPECT_TRUE(s.Tiene("abrir mnuPadron>CmdTabAux(4) FrmClientesCampos"));
    EXPECT_TRUE(s.Tiene("abrir mnuPadron>CmdTabAux(8) FrmClientesReferencias"));
    EXPECT_TRUE(s.Tiene("abrir FrmClientesSocios FrmClientesSocios"));
    EXPECT_TRUE(s.Tiene("abrir frmClientesDomicilios frmClientesDomicilios"));
    // La pantalla de los listados del padrón, por su nombre con el derecho del padrón.
    EXPECT_TRUE(s.Tiene("abrir FrmImprimirPadron FrmImprimirPadron")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmClientesCampos FrmClientesCampos"));
    EXPECT_TRUE(s.Tiene("abrir FrmClientesReferencias FrmClientesReferencias"));
    // Los libros de Contabilidad: el mayor y el diario.
    EXPECT_TRUE(s.Tiene("menu mnuMayorCuentas 1 1"));
    EXPECT_TRUE(s.Tiene("abrir mnuMayorCuentas FrmLibroMayor")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuLibroDiario 1 1"));
    EXPECT_TRUE(s.Tiene("abrir mnuLibroDiario FrmLibroDiario")) << s.lineas.join(" | ").toStdString();
    // El balance de sumas y saldos.
    EXPECT_TRUE(s.Tiene("menu mnuBalance 1 1"));
    EXPECT_TRUE(s.Tiene("abrir mnuBalance FrmBalance")) << s.lineas.join(" | ").toStdString();
    // La corrección manual de asientos ("Operaciones Varias").
    EXPECT_TRUE(s.Tiene("menu mnuOperacionesVarias 1 1"));
    EXPECT_TRUE(s.Tiene("abrir mnuOperacionesVarias FrmABMContaCtaCteIVA")) << s.lineas.join(" | ").toStdString();
    // La importación y la exportación del padrón, por su nombre en la caja de comandos de las
    // utilidades (Sistema > Herramientas).
    EXPECT_TRUE(s.Tiene("menu mnuHerramientas 1 1"));
    EXPECT_TRUE(s.Tiene("abrir mnuHerramientas>Text1=FrmImportarPadron>Command1 FrmImportarPadron"))
        << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuHerramientas>Text1=FrmExportarPadron>Command1 FrmExportarPadron"));
    // La conciliación (su "Imprimir" muestra los resúmenes de la cuenta corriente o su mensaje, que la
    // sonda no contesta) y el cierre de ejercicio.
    EXPECT_TRUE(s.Tiene("menu mnuConciliacion 1 1"));
    EXPECT_TRUE(s.Tiene("abrir mnuConciliacion FrmConcilia")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuCierreEjercicio 1 1"));
    EXPECT_TRUE(s.Tiene("abrir mnuCierreEjercicio FrmCierreDeEjercicio")) << s.lineas.join(" | ").toStdString();
    // El libro de capital: desde el botón "Libro de Capital Suscripto" del padrón y por su nombre.
    EXPECT_TRUE(s.Tiene("abrir mnuPadron>CmdABM(17) FrmCtaCteCapital")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmCtaCteCapital FrmCtaCteCapital"));
}

TEST(ProgramaEntregado, LosBienesDeUsoSeAbrenDesdeSuItem) {
    QTemporaryDir dir;
    // El ítem abre la ventana con los bienes de la demostración; ">" pasa al bien siguiente.
    const Sonda s = CorrerPrograma(dir.path(), {"MNUGBU", "FrmBienesUso", "MNUGBU>CmdABM(6)"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu MNUGBU 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir MNUGBU FrmBienesUso")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmBienesUso FrmBienesUso"));
    EXPECT_TRUE(s.Tiene("abrir MNUGBU>CmdABM(6) FrmBienesUso"));
}

// Los pedidos sueltos corren el día de la sonda (ERP_SONDA_HOY, el que fijan las pruebas) desde el
// ingreso, con el reloj andando desde las 10:00: la auditoría de los ingresos anota ese día, no el de
// la máquina.
TEST(ProgramaEntregado, LosPedidosSueltosCorrenElDiaDeLaSonda) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"@CAJERO/cajero"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    ASSERT_TRUE(s.Tiene("ingreso CAJERO 0")) << s.lineas.join(" | ").toStdString();
    QString fecha;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "dia_sonda");
        db.setDatabaseName(dir.path() + "/datos/demoseguridad.db");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // El último ingreso anotado: el de CAJERO.
        ASSERT_TRUE(q.exec("SELECT Fecha FROM Auditoria ORDER BY AuditoriaId DESC LIMIT 1"));
        ASSERT_TRUE(q.next());
        fecha = q.value(0).toString();
        db.close();
    }
    QSqlDatabase::removeDatabase("dia_sonda");
    const QDateTime d = QDateTime::fromString(fecha.left(19), "yyyy-MM-dd HH:mm:ss"), desde(DiaPrograma(), QTime(10, 0));
    EXPECT_TRUE(d >= desde && d < desde.addSecs(600)) << fecha.toStdString();
}

TEST(ProgramaEntregado, LaCajaSeAbreDesdeSusDosItems) {
    QTemporaryDir dir;
    // "Carga de Movimientos" y después "Devengamiento de Comprobantes": la misma ventana, ya para devengar.
    const Sonda s = CorrerPrograma(dir.path(), {"mnuMovCaja", "mnudev", "FrmMovCajas"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuMovCaja 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("menu mnudev 1 1"));
    EXPECT_TRUE(s.Tiene("abrir mnuMovCaja FrmMovCajas")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnudev FrmMovCajas"));
    EXPECT_TRUE(s.Tiene("abrir FrmMovCajas FrmMovCajas"));
}

TEST(ProgramaEntregado, ElArqueoDeCajaSeAbreDesdeSuItemYSuCalculadora) {
    QTemporaryDir dir;
    // ADMIN arquea la caja efectivo de la demostración; "C" abre la calculadora sobre el total.
    const Sonda s = CorrerPrograma(dir.path(), {"mnuArqueo", "mnuArqueo>txtTotal=150>cmdCalculadora>cmdCE"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuArqueo 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuArqueo FrmArqueo2")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuArqueo>txtTotal=150>cmdCalculadora>cmdCE FrmCalculadora")) << s.lineas.join(" | ").toStdString();
}

TEST(ProgramaEntregado, LosArqueosGrabadosYElArqueoDiarioSeAbrenDesdeElArqueoYPorNombre) {
    QTemporaryDir dir;
    // "Ctrl. Cajas" y "Cierre Z" del arqueo; la consulta lista los arqueos de ADMIN; el cierre de caja,
    // por su nombre, toma el último arqueo sin supervisar; el arqueo diario imprime el punto de venta 7.
    const Sonda s = CorrerPrograma(dir.path(), {"mnuArqueo>cmdCtrlCajas", "mnuArqueo>cmdCierreZ", "FrmArqueoCajas>chkTodas>Command3",
                                                "FrmArqueoCierreCajas>txtControlado=110000",
                                                "FrmArqueo>dtFecha=14/12/2026>txtPunto=7>cmdImprimir>tool_Exportar>txtFilename=" + dir.path() + "/520.rtf>btnOk"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuArqueo>cmdCtrlCajas FrmArqueoCajas")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuArqueo>cmdCierreZ FrmArqueo")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmArqueoCajas>chkTodas>Command3 FrmArqueoCajas")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmArqueoCierreCajas>txtControlado=110000 FrmArqueoCierreCajas")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmArqueo>dtFecha=14/12/2026>txtPunto=7>cmdImprimir>tool_Exportar>txtFilename=" + dir.path() + "/520.rtf>btnOk frmReportesExportar"))
        << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(QFile::exists(dir.path() + "/520.rtf"));
}

TEST(ProgramaEntregado, LaAplicacionDeComprobantesSeAbreDesdeSuItem) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"mnuAplicacion"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuAplicacion 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuAplicacion FrmAplicacionPagosSQL")) << s.lineas.join(" | ").toStdString();
}

TEST(ProgramaEntregado, LaCargaDeChequesSeAbrePorSuNombre) {
    QTemporaryDir dir;
    // La abren las ventanas de caja y de cobranzas; por su nombre, con el derecho de "Carga de Movimientos".
    // Lo mismo los cheques propios y la elección de la cartera; "Chequeras", con el de "Consulta de Cheques".
    const Sonda s = CorrerPrograma(dir.path(), {"FrmCheques", "FrmChequesPropios", "FrmChequesBusqueda", "FrmChequeras"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    for (const char* v : {"FrmCheques", "FrmChequesPropios", "FrmChequesBusqueda", "FrmChequeras"}) {
        EXPECT_TRUE(s.Tiene(QStringLiteral("abrir %1 %1").arg(QLatin1String(v)))) << s.lineas.join(" | ").toStdString();
    }
}

TEST(ProgramaEntregado, LaFichaDeTransportesSeAbrePorSuNombre) {
    QTemporaryDir dir;
    // La abre la caja en una cuenta de fletes; por su nombre, con el derecho de "Carga de Movimientos".
    // "Consultar" sin transportista lista los vales de todos; "Salir" la cierra.
    const Sonda s = CorrerPrograma(dir.path(), {"FrmFTransporteOrigen", "FrmFTransporteOrigen>CmdData(0)", "FrmFTransporteOrigen>CmdData(2)"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmFTransporteOrigen FrmFTransporteOrigen")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmFTransporteOrigen>CmdData(0) FrmFTransporteOrigen")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmFTransporteOrigen>CmdData(2) -")) << s.lineas.join(" | ").toStdString();
}

TEST(ProgramaEntregado, LaConsultaDeChequesSeAbreDesdeSuItem) {
    QTemporaryDir dir;
    // "Consulta de Cheques" abre "Modicar Cheques"; su botón "Chequeras" abre las chequeras.
    const Sonda s = CorrerPrograma(dir.path(), {"mnuChequesConsulta", "FrmChequesUp", "mnuChequesConsulta>cmdChequeras"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuChequesConsulta 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuChequesConsulta FrmChequesUp")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmChequesUp FrmChequesUp"));
    EXPECT_TRUE(s.Tiene("abrir mnuChequesConsulta>cmdChequeras FrmChequeras")) << s.lineas.join(" | ").toStdString();
}

TEST(ProgramaEntregado, LaRutaDeChequesSeAbreDesdeSuItem) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"mnurutacheques", "FrmResumenChequesRuta"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu mnurutacheques 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnurutacheques FrmResumenChequesRuta")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmResumenChequesRuta FrmResumenChequesRuta"));
}

TEST(ProgramaEntregado, ElResumenDeChequesDeTercerosSeAbreDesdeSuItem) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"mnuResumenChequesTerceros", "FrmResumenCheques"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuResumenChequesTerceros 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuResumenChequesTerceros FrmResumenCheques")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmResumenCheques FrmResumenCheques"));
}

TEST(ProgramaEntregado, ElResumenDeChequesPropiosSeAbreDesdeSuItem) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"mnuChequesPropios", "FrmResumenChequesPropios"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuChequesPropios 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuChequesPropios FrmResumenChequesPropios")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmResumenChequesPropios FrmResumenChequesPropios"));
}

TEST(ProgramaEntregado, LaCobranzaSeAbrePorSuNombreDesdeLasUtilidades) {
    QTemporaryDir dir;
    // Sin ítem del menú: la caja de comandos de las utilidades la abre (derecho de "Carga de Movimientos").
    const Sonda s = CorrerPrograma(dir.path(), {"mnuHerramientas>Text1=FrmMovCajasAplicacion>Command1", "FrmMovCajasAplicacion"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuHerramientas>Text1=FrmMovCajasAplicacion>Command1 FrmMovCajasAplicacion"))
        << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmMovCajasAplicacion FrmMovCajasAplicacion"));
}

TEST(ProgramaEntregado, ElLibroDeIvaSeAbreDesdeSuItemYLaVentanaDeLaCajaSolaLoDice) {
    QTemporaryDir dir;
    // "Carga Movimientos " del menú IVA, la ventana de IVA que la caja abre en un renglón de IVA
    // (pedida sola por su nombre en la caja de comandos dice desde dónde se abre y se cierra) y
    // "Libro IVA Compras - IVA Ventas".
    const QString iva = QStringLiteral("mnuHerramientas>Text1=FrmIVA>?mensaje=1>Command1");
    const Sonda s = CorrerPrograma(dir.path(), {"mnuCargaIVA", iva, "mnuLibroIVA"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuCargaIVA 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuCargaIVA FrmIVAABM")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir " + iva + " FrmUtilerias")) << s.lineas.join(" | ").toStdString();
    const QStringList dichos = s.lineas.filter(QStringLiteral("dialogo mensaje "));
    ASSERT_EQ(dichos.size(), 1) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(dichos.first().contains(QStringLiteral("se abre sola desde \"Carga de Movimientos\" (Tesorería)")));
    EXPECT_TRUE(s.Tiene("menu mnuLibroIVA 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuLibroIVA FrmLibroIVA")) << s.lineas.join(" | ").toStdString();
}

TEST(ProgramaEntregado, LaBusquedaQueAbreUnaTeclaGuardaEsaTeclaYLasQueSiguen) {
    // La primera letra tecleada en el nombre de la parte de un comprobante de caja abre la búsqueda;
    // las que siguen se agregan a ella (no la reemplazan).
    QTemporaryDir dir;
    const QString pedido = QStringLiteral("mnuMovCaja>CmdABM(0)>OptData(2)>TxtBuscar(1)>~GOMEZ|>Aceptar");
    const Sonda s = CorrerPrograma(dir.path(), {pedido});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("tecleado " + pedido + "\tTxt\tGOMEZ")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir " + pedido + " Ayudas_Gral")) << s.lineas.join(" | ").toStdString();
}

TEST(ProgramaEntregado, LaImportacionDeLaFacturacionDeEnergiaSeAbrePorSuNombre) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"FrmImportarFacturacion"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmImportarFacturacion FrmImportarFacturacion")) << s.lineas.join(" | ").toStdString();
}

// Las cuotas de la aseguradora por su nombre en la caja de comandos; la herramienta "Exportar" de la
// vista previa del libro diario abre "Exportar Reporte" y escribe el archivo; el diseñador muestra en
// su vista previa un gráfico con el rótulo de su columna y la leyenda (guardada como documento).
TEST(ProgramaEntregado, CuotasExportarDesdeLaVistaPreviaYLeyendaDelGrafico) {
    QTemporaryDir dir;
    const QString rtf = dir.filePath("diario.rtf"), rdf = dir.filePath("grafico.rdf"), diseno = dir.filePath("grafico.rpx");
    {
        QFile f(diseno);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<Reporte nombre=\"Ingreso a planta\" ancho=\"11906\" alto=\"16838\" margenIzq=\"567\" margenDer=\"567\" "
                "margenSup=\"567\" margenInf=\"567\"><Seccion nombre=\"Detail\" alto=\"2400\">"
                "<Grafico nombre=\"graf\" x=\"0\" y=\"100\" ancho=\"8000\" alto=\"2000\" tipoGrafico=\"1\" columna=\"%\" leyenda=\"1\">"
                "<Fila etiqueta=\"Soja\" valor=\"20\"/><Fila etiqueta=\"Girasol\" valor=\"30\"/></Grafico></Seccion></Reporte>\n");
    }
    const Sonda s = CorrerPrograma(dir.path(),
                                   {"mnuHerramientas>Text1=FrmImportarCuotas>Command1",
                                    "mnuLibroDiario>CmdData(1)>tool_Exportar>txtFilename=" + rtf + ">btnOk",
                                    "frmARDesigner>lblTab(1)>tool_5002>txtFilename=" + rdf + ">btnOK"},
                                   {}, {diseno});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuHerramientas>Text1=FrmImportarCuotas>Command1 FrmImportarCuotas")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuLibroDiario>CmdData(1)>tool_Exportar>txtFilename=" + rtf + ">btnOk frmReportesExportar"))
        << s.lineas.join(" | ").toStdString();
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray escrito = f.readAll();
    EXPECT_TRUE(escrito.startsWith("{\\rtf1"));
    EXPECT_TRUE(escrito.contains("Cooperativa de Demostraci")) << escrito.left(300).toStdString();
    EXPECT_TRUE(s.Tiene("abrir frmARDesigner>lblTab(1)>tool_5002>txtFilename=" + rdf + ">btnOK frmSaveRDF")) << s.lineas.join(" | ").toStdString();
    const Reportes::DocumentoPaginas d = Reportes::DocumentoPaginas::Abrir(rdf);
    ASSERT_EQ(d.Cantidad(), 1);
    const QStringList renglones = d.TextoPagina(0).split('\n');
    EXPECT_TRUE(renglones.contains("Soja;20.00")) << d.TextoPagina(0).toStdString();
    EXPECT_TRUE(renglones.contains("%")) << d.TextoPagina(0).toStdString();
}

TEST(ProgramaEntregado, LaAnulacionDeCajaSeAbreDesdeSuItem) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"mnuAnulamovCaja"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuAnulamovCaja 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuAnulamovCaja FrmMovCajaAnula")) << s.lineas.join(" | ").toStdString();
}

TEST(ProgramaEntregado, LaCuentaCorrienteSeAbreDesdeSuItemYConsulta) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"mnuResumenCta", "mnuResumenCta>CmdData(0)"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuResumenCta 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuResumenCta FrmCtaCteFechas")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuResumenCta>CmdData(0) FrmCtaCteFechas")) << s.lineas.join(" | ").toStdString();
}

TEST(ProgramaEntregado, LosSaldosSeAbrenDesdeSuItemYAbrenLaDiferenciaDeCambio) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"mnuSaldos", "mnuSaldos>CmdData(0)", "FrmConciliacionCtaCte"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuSaldos 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuSaldos FrmSaldosCtaCte")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuSaldos>CmdData(0) FrmConciliacionCtaCte")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmConciliacionCtaCte FrmConciliacionCtaCte")) << s.lineas.join(" | ").toStdString();
}

TEST(ProgramaEntregado, LosInteresesYLosPrestamosSeAbrenDesdeSusItems) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"mnuIntereses", "mnuPrestamosCalc", "MNULP"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    for (const char* linea : {"menu mnuIntereses 1 1", "abrir mnuIntereses FrmIntereses1", "menu mnuPrestamosCalc 1 1",
                              "abrir mnuPrestamosCalc FrmPrestamosCalc", "menu MNULP 1 1", "abrir MNULP frmPrestamosLiq"})
        EXPECT_TRUE(s.Tiene(QString::fromLatin1(linea))) << linea << ": " << s.lineas.join(" | ").toStdString();
}

// La sonda maximiza cada ventana con grillas que abre y mide sus columnas: en la pantalla de un monitor
// (la que tiene el programa de las pruebas), no en la chica de omisión del modo fuera de pantalla, donde
// maximizar no agranda nada. Las grillas de la conciliación (la cuenta "6-EMPRESA PROVINCIAL DE LA
// ENERGIA") y del liquidador de préstamos ("PRESTAMO PARA VIVIENDA") crecen con la ventana.
TEST(ProgramaEntregado, MaximizadasEnUnMonitorLasColumnasCrecenConLaVentana) {
    QTemporaryDir dir;
    const struct {
        const char* pedido;
        const char* ventana;
    } casos[] = {{"mnuConciliacionBancaria", "FrmConciliacionBanco"}, {"MNULP>CmdCalcular", "frmPrestamosLiq"}};
    QStringList pedidos;
    for (const auto& c : casos) pedidos << QString::fromLatin1(c.pedido);
    const Sonda s = CorrerPrograma(dir.path(), pedidos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.filter(QRegularExpression(QStringLiteral("^(abrir|maximizada|desajuste) "))).join(" | ").toStdString();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        const QString pedido = QString::fromLatin1(c.pedido);
        EXPECT_TRUE(s.Tiene(QStringLiteral("abrir %1 %2").arg(pedido, QLatin1String(c.ventana)))) << todo;
        const QStringList medida = s.lineas.filter(QStringLiteral("maximizada %1\t%2\t").arg(pedido, QLatin1String(c.ventana)));
        ASSERT_EQ(medida.size(), 1) << todo;
        const QStringList tamano = medida.first().section(QLatin1Char('\t'), 2).split(QLatin1Char('x'));
        EXPECT_GE(tamano.value(0).toInt(), 1600) << medida.first().toStdString();
        EXPECT_GE(tamano.value(1).toInt(), 700) << medida.first().toStdString();
        EXPECT_TRUE(s.lineas.filter(QStringLiteral("desajuste %1\t").arg(pedido)).isEmpty()) << todo;
    }
}

TEST(ProgramaEntregado, LaLiquidacionDeTelefonosSeAbrePorSuNombre) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"FrmLiquidacionTelefonos"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmLiquidacionTelefonos FrmLiquidacionTelefonos")) << s.lineas.join(" | ").toStdString();
}

TEST(ProgramaEntregado, LaAplicacionDelSistemaAnteriorSeAbrePorSuNombre) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"FrmAplicacionPagos"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmAplicacionPagos FrmAplicacionPagos")) << s.lineas.join(" | ").toStdString();
}

TEST(ProgramaEntregado, LosInteresesSobreSaldosSeAbrenPorSuNombreYDesdeLaCajaDeComandos) {
    QTemporaryDir dir;
    const Sonda s = CorrerPrograma(dir.path(), {"FrmIntereses", "mnuHerramientas>Text1=FrmIntereses>Command1"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmIntereses FrmIntereses")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuHerramientas>Text1=FrmIntereses>Command1 FrmIntereses")) << s.lineas.join(" | ").toStdString();
}

} // namespace

TEST(ProgramaEntregado, LasExportacionesDeRetencionesYDelCitiSeAbren) {
    QTemporaryDir dir;
    // "Exportar Retenciones Ganancias" de los procesos de tesorería y, sin ítem del menú, la
    // exportación del CITI por su nombre desde la caja de comandos (derecho del libro de IVA).
    const Sonda s = CorrerPrograma(dir.path(), {"mnuRetGanExp", "mnuHerramientas>Text1=FrmExportarCITI>Command1"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuRetGanExp 1 1")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuRetGanExp FrmExportarSICORECaja")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuHerramientas>Text1=FrmExportarCITI>Command1 FrmExportarCITI"))
        << s.lineas.join(" | ").toStdString();
}

TEST(ProgramaEntregado, LasPalabrasYLasHerramientasDeLasUtilidadesAndanEnElPrograma) {
    QTemporaryDir dir;
    // Un documento de actualización firmado con la clave de esta instalación, con su firma al lado.
    ASSERT_GE(sodium_init(), 0);
    unsigned char publica[crypto_sign_PUBLICKEYBYTES], privada[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publica, privada);
    const QByteArray documento = "<ACTUALIZACION version=\"1\"><GO>CREATE TABLE PruebaSonda (Numero INTEGER)</GO></ACTUALIZACION>";
    unsigned char firma[crypto_sign_BYTES];
    crypto_sign_detached(firma, nullptr, reinterpret_cast<const unsigned char*>(documento.constData()),
                         static_cast<unsigned long long>(documento.size()), privada);
    const QString archivo = dir.path() + "/actualizacion.xml";
    for (const auto& [ruta, contenido] : {std::pair{archivo, documento},
                                          std::pair{archivo + ".sig", QByteArray(reinterpret_cast<const char*>(firma), sizeof firma).toBase64()}}) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    const QString copias = dir.path() + "/copias";
    const QString actualizar = "mnuHerramientas>CmbForms=Ejecutar Actualizaciones>?archivo=" + archivo + ">?mensaje=6>Command1";
    const Sonda s = CorrerPrograma(
        dir.path(),
        {"mnuHerramientas>CmbForms=Comandos para Ejecutar>Command1", "mnuHerramientas>CmbForms=Parametros Facturador>Command1",
         "mnuHerramientas>Text1=version>?mensaje=1>Command1",
         "mnuHerramientas>Text1=TASAVIAL>?entrada=01/01/2026>?entrada=31/12/2026>Command1",
         "mnuHerramientas>CmbForms=Copia de Seguridad (BackUp)>?archivo=" + copias + ">Command1", actualizar, actualizar},
        "ClavePublicaActualizacion=" + QByteArray(reinterpret_cast<const char*>(publica), sizeof publica).toBase64() + "\n");
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    // Cada palabra de la caja de comandos, con el ítem que la gobierna.
    EXPECT_TRUE(s.Tiene("palabra VERSION mnuHerramientas")) << todo;
    EXPECT_TRUE(s.Tiene("palabra TASAVIAL mnuHerramientas")) << todo;
    // "Comandos para Ejecutar" y "Parametros Facturador", desde la lista de herramientas.
    EXPECT_TRUE(s.Tiene("abrir mnuHerramientas>CmbForms=Comandos para Ejecutar>Command1 FrmComandos")) << todo;
    EXPECT_TRUE(s.Tiene("abrir mnuHerramientas>CmbForms=Parametros Facturador>Command1 FrmParametros")) << todo;
    // La palabra TASAVIAL: las dos fechas y, sobre la vista de omisión, el aviso.
    EXPECT_TRUE(s.Tiene("dialogo entrada Ingrese Fecha desde (dd/MM/yyyy)")) << todo;
    EXPECT_TRUE(s.Tiene("dialogo entrada Ingrese Fecha hasta (dd/MM/yyyy)")) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje No se encuentran datos")) << todo;
    // La palabra VERSION desde la caja.
    EXPECT_TRUE(s.lineas.filter(QRegularExpression("^dialogo mensaje Creación del EXE: .* / Base Central: DEMO")).size() == 1) << todo;
    // La copia de seguridad de la demostración, en la carpeta elegida.
    EXPECT_TRUE(s.Tiene("dialogo carpeta Copia de Seguridad (BackUp)")) << todo;
    EXPECT_EQ(s.lineas.filter(QRegularExpression("^dialogo mensaje Copia de seguridad terminada. Archivos escritos: / .*Back_")).size(), 1) << todo;
    EXPECT_EQ(QDir(copias).entryList({"*.BAK"}, QDir::Files).size(), 2);
    // La actualización desde el archivo corre una vez; la segunda, no.
    EXPECT_TRUE(s.Tiene("dialogo mensaje Se realizaron 1 actualizaciones de 1")) << todo;
    EXPECT_EQ(s.lineas.filter("no es más nueva que la última aplicada (1)").size(), 1) << todo;
}

TEST(ProgramaEntregado, LosCodigosDeBarraSeAbrenDesdeLasHerramientas) {
    QTemporaryDir dir;
    // Sin ítem del menú: la caja de comandos de las utilidades la abre (derecho de "Herramientas").
    const Sonda s = CorrerPrograma(dir.path(), {"mnuHerramientas>Text1=FrmCodBarra>Command1", "FrmCodBarra"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    EXPECT_TRUE(s.Tiene("abrir mnuHerramientas>Text1=FrmCodBarra>Command1 FrmCodBarra")) << s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir FrmCodBarra FrmCodBarra")) << s.lineas.join(" | ").toStdString();
}

TEST(ProgramaEntregado, LaCartaDeCuotasSeAbreConLaPalabraDeLaCaja) {
    QTemporaryDir dir;
    // La palabra de la caja de comandos pide la clave del comprobante (otra vez si no es numérica) y abre
    // la carta con los valores de la factura en cuotas de la demostración.
    const QString pedido = "mnuHerramientas>Text1=CARTA_CUOTAS>?entrada=FC-A-x-1>?entrada=FC-A-0005-00000001>Command1";
    const Sonda s = CorrerPrograma(dir.path(), {pedido});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("palabra CARTA_CUOTAS mnuResumenCta")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + pedido + " FrmCartaAdjunta")) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo entrada Comprobante (tipo-letra-punto de venta-número)").size(), 2) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Debe ingresar un valor numerico")) << todo;
}

TEST(ProgramaEntregado, LosImpresosDeLasCartasDePorteSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    // Sobre la demostración: el vale 5001, las cartas del entregador de la cuenta 22, las cartas
    // aplicadas a la fijación del contrato de maíz, las pesadas del transportista de la cuenta 20 y la
    // pesada de la carta 1-1201 se ven en la vista previa; las transferencias del período no tienen
    // nada que mostrar.
    const QString periodo = QStringLiteral(">?entrada=01/12/2026>?entrada=14/12/2026");
    // La vista previa es modal: el paso que sigue a Command1 ("Una página") se hace en ella.
    const QString vista = QStringLiteral(">tool_Unapágina");
    const QStringList pedidos{"mnuHerramientas>Text1=GETVALEACARREO>?entrada=5001>Command1" + vista,
                              "mnuHerramientas>Text1=GETRESUMENENTREGADOR" + periodo + ">?entrada=22>?entrada=0>?entrada=0>Command1" + vista,
                              "mnuHerramientas>Text1=GETAPLICACIONESFIJACION>?entrada=C-2026/0101>?entrada=0>Command1" + vista,
                              "mnuHerramientas>Text1=GETPESADAS" + periodo + ">?entrada=20>?entrada=0>?entrada=0>Command1" + vista,
                              "mnuHerramientas>Text1=GETPRIMERPESADA>?entrada=1>?entrada=1201>?mensaje=6>Command1" + vista,
                              "mnuHerramientas>Text1=GETRESUMENTRANSFERENCIASIMP" + periodo + ">?entrada=0>?entrada=>?entrada=>Command1"};
    const Sonda s = CorrerPrograma(dir.path(), pedidos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const char* p : {"GETVALEACARREO", "GETPRIMERPESADA", "GETPESADAS", "GETRESUMENENTREGADOR", "GETRESUMENTRANSFERENCIASIMP",
                          "GETAPLICACIONESFIJACION"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.Tiene("abrir " + pedidos.at(i) + " FrmVistaPrevia")) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje No hay registros para mostrar").size(), 1) << todo;
}

TEST(ProgramaEntregado, LosResumenesDeKilosSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    // Cada palabra pide sus datos en orden (fechas, cuentas, textos, preguntas de Sí o No) y corre el
    // resumen; sobre una selección sin datos dice que no hay nada que mostrar y no imprime.
    const QString periodo = QStringLiteral(">?entrada=01/12/2026>?entrada=14/12/2026");
    const QString no = QStringLiteral(">?mensaje=7");
    const QStringList pedidos{
        "mnuHerramientas>Text1=GETRESUMENKG" + periodo + ">?entrada=22>?entrada=>?entrada=0>?entrada=0>?entrada=" + no + no + no + no + no +
            ">Command1",
        "mnuHerramientas>Text1=GETRESUMENKGSELECCION" + periodo + ">?entrada=21>?entrada=>?entrada=4>?entrada=0" + no +
            ">?entrada=0>?entrada=>Command1",
        "mnuHerramientas>Text1=GETRESUMENCOMPROBANTES" + periodo + ">?entrada=21>?entrada=C-2026/0102>?entrada=0>?entrada=0>?entrada=" +
            no + no + ">Command1"};
    const Sonda s = CorrerPrograma(dir.path(), pedidos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const char* p : {"GETRESUMENKG", "GETRESUMENKGSELECCION", "GETRESUMENCOMPROBANTES"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje No existen datos para mostrar").size(), 1) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje No hay registros para mostrar").size(), 2) << todo;
    EXPECT_TRUE(s.lineas.filter(QRegularExpression("^dialogo entrada .*Cuenta del comprador")).size() >= 3) << todo;
}

TEST(ProgramaEntregado, LaProyeccionFinancieraYLosListadosDeTesoreria) {
    QTemporaryDir dir;
    // El ítem abre "Proyecto Financiero"; su período de omisión (de hoy al mismo día del mes que viene)
    // sirve para "Consultar" sin tocarlo; "Agregar Proyección" abre "Proyectos". Los listados son
    // palabras de las utilidades.
    const QString periodo = QStringLiteral(">?entrada=01/12/2026>?entrada=14/12/2026");
    const Sonda s = CorrerPrograma(
        dir.path(), {"mnuProyectosFinancieros", "mnuProyectosFinancieros>?mensaje=1>Cmd(0)", "mnuProyectosFinancieros>Cmd(1)", "FrmProyectos",
                     "mnuHerramientas>Text1=LISTADO_PAGOS_COBRANZAS" + periodo + ">?entrada=999>?mensaje=6>?mensaje=6>Command1>Vista",
                     "mnuHerramientas>Text1=CANCELACION_DIARIA>?entrada=14/12/2026>Command1>Vista"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("menu mnuProyectosFinancieros 1 1")) << todo;
    EXPECT_TRUE(s.Tiene("abrir mnuProyectosFinancieros FrmProyecciones")) << todo;
    EXPECT_TRUE(s.Tiene("abrir mnuProyectosFinancieros>?mensaje=1>Cmd(0) FrmProyecciones")) << todo;
    EXPECT_FALSE(s.Tiene("dialogo mensaje Periodo incorrecto")) << todo;
    EXPECT_TRUE(s.Tiene("abrir mnuProyectosFinancieros>Cmd(1) FrmProyectos")) << todo;
    EXPECT_TRUE(s.Tiene("abrir FrmProyectos FrmProyectos")) << todo;
    for (const char* p : {"LISTADO_CODIGOS", "LISTADO_PAGOS_COBRANZAS", "DETALLE_PAGOS_COBRANZAS", "ARQUEO_CAJA", "PAGOS_PROVEEDORES",
                          "CANCELACION_DIARIA"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuMovCaja").arg(QLatin1String(p)))) << todo;
}

TEST(ProgramaEntregado, LasDeclaracionesDeGranosSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    // Diciembre de la demostración: la planta de acopio con los saldos de maíz y soja y las cartas del
    // mes. El C14 y el C15 muestran su vista previa (dos veces, la segunda por establecimiento) y la
    // posición de granos la suya; un mes sin saldos dice que el período no sirve.
    // El archivo del C14 lleva la cosecha con su código de 5 caracteres ("25/26").
    const QString no = QStringLiteral(">?mensaje=7");
    const QString c14 = dir.path() + QStringLiteral("/c14.txt");
    const QStringList pedidos{
        "mnuHerramientas>Text1=GETC14>?entrada=01/12/2026>?entrada=31/12/2026" + no + no + no + ">?entrada=" + c14 + no + no + ">Command1>Vista",
        "mnuHerramientas>Text1=GETC14TIPOS>?entrada=01/12/2026>?entrada=31/12/2026" + no + no + no + ">?entrada=" + no + no + ">Command1",
        "mnuHerramientas>Text1=GETC15>?entrada=15/12/2026" + no + no + ">?entrada=" + no + ">Command1>Vista",
        "mnuHerramientas>Text1=GETPOSICIONGRANOS>?entrada=31/12/2026>Command1>Vista",
        "mnuHerramientas>Text1=GETC14>?entrada=01/06/2026>?entrada=30/06/2026" + no + no + no + ">?entrada=" + no + no + ">Command1"};
    const Sonda s = CorrerPrograma(dir.path(), pedidos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const char* p : {"GETC14", "GETC14TIPOS", "GETC15", "GETPOSICIONGRANOS"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Periodo incorrecto")) << todo;
    EXPECT_EQ(s.lineas.filter("dialogo mensaje Periodo incorrecto").size(), 2) << todo;   // sin saldos por tipo ni en junio
    EXPECT_TRUE(s.Tiene("abrir " + pedidos[0] + " FrmVistaPrevia")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + pedidos[2] + " FrmVistaPrevia")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + pedidos[3] + " FrmVistaPrevia")) << todo;
    QFile archivo(c14);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly)) << todo;
    const QByteArray contenido = archivo.readAll();
    EXPECT_TRUE(contenido.startsWith("214050;002;\"25/26\";")) << contenido.toStdString();
    EXPECT_FALSE(contenido.contains("2025/")) << contenido.toStdString();
}

TEST(ProgramaEntregado, LosLibrosDeGranosSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    // El girasol de octubre de la demostración: el libro de movimientos (al cerrar la vista previa
    // pregunta si arrastra el saldo: No) y el libro de pesaje de la balanza 1; sin pesadas en junio,
    // ningún libro y el aviso de que no hay tiques. La tabla de salidas vacía viene con la demostración:
    // la exportación la llena.
    const QString no = QStringLiteral(">?mensaje=7");
    const QString octubre = QStringLiteral(">?entrada=01/10/2026>?entrada=31/10/2026");
    const QStringList pedidos{
        "mnuHerramientas>Text1=GETLIBROMOVIMIENTOS" + octubre + ">?entrada=4>?entrada=250000" + no + ">?entrada=0" + no +
            ">?entrada=0>?entrada=" + no + ">?entrada=0" + no + no + ">Command1>Vista",
        "mnuHerramientas>Text1=GETLIBROPESAJE" + octubre + ">?entrada=1>?entrada=1>?entrada=1>Command1>Vista",
        "mnuHerramientas>Text1=GETLIBROPESAJE>?entrada=01/06/2026>?entrada=30/06/2026>?entrada=1>?entrada=1>?entrada=1>Command1",
        "mnuHerramientas>Text1=EXPORTARSALIDASDBF" + octubre + ">?mensaje=1>Command1"};
    const Sonda s = CorrerPrograma(dir.path(), pedidos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const char* p : {"GETLIBROMOVIMIENTOS", "GETLIBROMOVIMIENTOSEMPRESAS", "GETLIBROMOVIMIENTOSDBF", "EXPORTARSALIDASDBF",
                          "GETLIBROPESAJE"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + pedidos[0] + " FrmVistaPrevia")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + pedidos[1] + " FrmVistaPrevia")) << todo;
    EXPECT_FALSE(s.Tiene("abrir " + pedidos[2] + " FrmVistaPrevia")) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje No hay tiques de pesaje del 01/06/2026 al 30/06/2026.")) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Actualiza el Saldo Final para ser tomando como saldo inicial para la próxima impresión?")) << todo;
    EXPECT_TRUE(s.lineas.filter(QRegularExpression("^dialogo mensaje No se encuentra la tabla")).isEmpty()) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Proceso Realizado")) << todo;
}

TEST(ProgramaEntregado, LosListadosDeLaEstacionDeServicioSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    // Las salidas de los surtidores de las planillas de diciembre de la demostración se ven en la vista
    // previa; el combustible vendido pide sus fechas (cancelar termina sin listar).
    const QString periodo = QStringLiteral(">?entrada=01/12/2026>?entrada=03/12/2026");
    const Sonda s = CorrerPrograma(dir.path(), {"mnuHerramientas>Text1=SALIDAS_COMBUSTIBLE" + periodo + ">Command1>Vista",
                                                "mnuHerramientas>Text1=SALIDAS_COMBUSTIBLE1" + periodo + ">Command1>Vista",
                                                "mnuHerramientas>Text1=COMBUSTIBLE>?entrada=01/12/2026>Command1"});
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const char* p : {"COMBUSTIBLE", "SALIDAS_COMBUSTIBLE", "SALIDAS_COMBUSTIBLE1", "CONSUMO_ENERGIA", "LISTADO_RUTAS",
                          "RESUMEN_EMBALAJE"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
    EXPECT_FALSE(s.Tiene("dialogo mensaje No existen datos para mostrar")) << todo;
    EXPECT_TRUE(s.Tiene("abrir mnuHerramientas>Text1=SALIDAS_COMBUSTIBLE" + periodo + ">Command1>Vista FrmVistaPrevia")) << todo;
    EXPECT_TRUE(s.Tiene("abrir mnuHerramientas>Text1=SALIDAS_COMBUSTIBLE1" + periodo + ">Command1>Vista FrmVistaPrevia")) << todo;
}

TEST(ProgramaEntregado, ElBalanceDeConceptosYLosBalancesDeFabricaDesdeLasUtilidades) {
    QTemporaryDir dir;
    // Diciembre de la demostración: la soja, el maíz y el trigo en cantidades, y la venta y la compra de
    // cereales repartidas por unidad de negocio, producto y planta.
    const QString no = QStringLiteral(">?mensaje=7");
    const QStringList pedidos{"mnuHerramientas>Text1=FrmBalanceConceptos>Command1",
                              "mnuHerramientas>Text1=FrmBalanceConceptos>Command1>CmdData(1)>Vista",
                              "FrmBalanceConceptos>CmdData(2)",
                              "mnuHerramientas>Text1=GETBALANCEFABRICA>?entrada=31/12/2026>?entrada=0" + no + no + ">Command1>Vista",
                              "mnuHerramientas>Text1=GETBALANCEFABRICALOCALIZACION>?entrada=31/12/2026>?entrada=1>Command1>Vista"};
    const Sonda s = CorrerPrograma(dir.path(), pedidos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    EXPECT_TRUE(s.Tiene("abrir " + pedidos[0] + " FrmBalanceConceptos")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + pedidos[1] + " FrmVistaPrevia")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + pedidos[2] + " -")) << todo;
    for (const char* p : {"GETBALANCEFABRICA", "GETBALANCEFABRICAPRDUCTO", "GETBALANCEFABRICALOCALIZACIONGENERAL", "GETBALANCEFABRICALOCALIZACION",
                          "GETBALANCEINGEGRPRODUCTO"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuBalance").arg(QLatin1String(p)))) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + pedidos[3] + " FrmVistaPrevia")) << todo;
    EXPECT_TRUE(s.Tiene("abrir " + pedidos[4] + " FrmVistaPrevia")) << todo;
    EXPECT_FALSE(s.Tiene("dialogo mensaje No hay registros para mostrar")) << todo;
}

TEST(ProgramaEntregado, LaCargaDeCamionesLasRutasElEmbalajeYLaEnergiaSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    // Las planillas de carga del 9 de diciembre de la demostración (601 de pollos, 602 de preventa), el
    // resumen por artículo de los remitos del mes, las rutas de visita de todas las zonas, el embalaje 1
    // y el consumo de energía de diciembre por lecturas se ven en su vista previa.
    const QString si = QStringLiteral(">?mensaje=6"), no = QStringLiteral(">?mensaje=7");
    const QStringList pedidos{
        "mnuHerramientas>Text1=CAMION_PLANILLAS>?entrada=601>?entrada=PLANILLA 601>?entrada=1>Command1>Vista",
        "mnuHerramientas>Text1=CAMION_PLANILLAS2>?entrada=602>?entrada=PLANILLA 602>?entrada=1>?entrada=0>?entrada=0" + si + si +
            ">Command1>Vista",
        "mnuHerramientas>Text1=RESUMEN_CAMION>?entrada=01/12/2026>?entrada=14/12/2026>?entrada=0>?entrada=TODOS" + no + ">Command1>Vista",
        "mnuHerramientas>Text1=LISTADO_RUTAS>?entrada=0>?entrada=8>Command1>Vista",
        "mnuHerramientas>Text1=RESUMEN_EMBALAJE>?entrada=1>?entrada=3>Command1>Vista",
        "mnuHerramientas>Text1=CONSUMO_ENERGIA" + si + ">?entrada=01/12/2026>Command1>Vista"};
    const Sonda s = CorrerPrograma(dir.path(), pedidos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const char* p : {"RESUMEN_CAMION", "CAMION_PLANILLAS", "CAMION_PLANILLAS2"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
    // Todos los clientes de la demostración tienen reparto: nada que avisar.
    EXPECT_TRUE(s.lineas.filter(QStringLiteral("dialogo mensaje Los siguientes clientes no tienen asignada una ruta")).isEmpty()) << todo;
    for (const QString& p : pedidos) EXPECT_TRUE(s.Tiene("abrir " + p + " FrmVistaPrevia")) << p.toStdString() << "\n" << todo;
    EXPECT_FALSE(s.Tiene("dialogo mensaje No se encuentran datos")) << todo;
    EXPECT_FALSE(s.Tiene("dialogo mensaje No existen datos")) << todo;
}

TEST(ProgramaEntregado, LosImpresosYResumenesDeCartasYElServicioWebSonPalabrasDeLasUtilidades) {
    QTemporaryDir dir;
    // Sobre la demostración: la carta 1-1201 en vista previa (tres copias, la del transportista y las
    // dos declaraciones juradas, con sus avisos), el resumen de las entradas de diciembre, la celda 1
    // de la planta con el saldo de noviembre, el tique de balanza 7101, el tique de pesaje de la
    // balanza 1 y las cartas con paleo; el servicio web no encuentra el certificado de la empresa.
    const QString periodo = QStringLiteral(">?entrada=01/12/2026>?entrada=14/12/2026");
    const QString vista = QStringLiteral(">tool_Unapágina");
    const QString si = QStringLiteral(">?mensaje=6"), no = QStringLiteral(">?mensaje=7"), cero = QStringLiteral(">?entrada=0"),
                  vacio = QStringLiteral(">?entrada=");
    const QStringList pedidos{
        "mnuHerramientas>Text1=GETCARTAPORTE>?entrada=1>?entrada=1201" + no + si + no + no + ">Command1" + vista,
        "mnuHerramientas>Text1=GETRESUMENCP" + periodo + cero + vacio + cero + ">?entrada=1" + no + vacio + vacio + ">?entrada=1" + cero + cero +
            no + no + no + no + no + cero + cero + cero + cero + no + no + ">Command1" + vista,
        "mnuHerramientas>Text1=GETRESUMENUNIDADALMACENAJE" + periodo + cero + cero + cero + ">Command1" + vista,
        "mnuHerramientas>Text1=GETTIQUEBALANZA>?entrada=7101" + cero + cero + no + no + ">Command1" + vista,
        "mnuHerramientas>Text1=GETTIQUEPESAJE>?entrada=1>?entrada=1202>?entrada=1>Command1" + vista,
        "mnuHerramientas>Text1=GETRESUMENPALEO" + periodo + cero + ">Command1" + vista,
        "mnuHerramientas>Text1=WSCTG>?mensaje=1>Command1"};
    const Sonda s = CorrerPrograma(dir.path(), pedidos);
    ASSERT_EQ(s.codigo, 0) << s.salida.toStdString();
    const std::string todo = s.lineas.join(" | ").toStdString();
    for (const char* p : {"GETCARTAPORTE", "GETTIQUEBALANZA", "GETTIQUEPESAJE", "GETRESUMENCP", "GETRESUMENCPCOMPLETO", "GETRESUMENPRODUCTOR",
                          "GETRESUMENTRANSPORTE", "GETRESUMENUNIDADALMACENAJE", "GETRESUMENPALEO", "WSCTG"})
        EXPECT_TRUE(s.Tiene(QStringLiteral("palabra %1 mnuHerramientas").arg(QLatin1String(p)))) << todo;
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(s.Tiene("abrir " + pedidos.at(i) + " FrmVistaPrevia")) << pedidos.at(i).toStdString() << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Ingrese todas las copias menos la del transportista")) << todo;
    EXPECT_TRUE(s.Tiene("dialogo mensaje Si el camión pasa por la provincia de Santa Fe, imprima la declaración jurada siguiente")) << todo;
    // El certificado solo lo tiene una instalación real: el mensaje dice qué valor fijar.
    EXPECT_TRUE(s.lineas.filter(QRegularExpression("^dialogo mensaje Fallo iniciar No se encuentra el certificado .*en el parámetro "
                                                   "WSCTGCERTIFICADO de la empresa$"))
                    .size() == 1)
        << todo;
    EXPECT_FALSE(s.Tiene("dialogo mensaje No hay registros para mostrar")) << todo;
}
