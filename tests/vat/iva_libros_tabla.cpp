// La tabla de los libros de IVA: una fila por cada importe del Total (y la que los lleva todos, su
// nota de crédito, un centavo de percepción de otras provincias, cada alícuota, un bien de uso y una
// liquidación de granos) × cada juego de opciones y filtros del libro × cada diseño: cada renglón
// impreso, cada total de grupo y cada pie del libro general (250, 261, 266, 267), de los libros por
// provincia, por país y por sucursal (259, 275, 253) y de la conciliación (252) suman su total, el
// papel de trabajo 159 suma su neto, el 265 imprime cada retención y percepción una vez, y ningún
// comprobante cuadrado tiene diferencia.
#include "iva_prueba.h"
#include "ReportesPrueba.h"
#include "libro_impreso.h"
#include "reports/GrabadorReportes.h"
#include "vat/basLibroIVA.h"

using PantallaPrueba::Mostro;

namespace {

struct Juego {
    const char* nombre;
    std::vector<const char*> opciones;
    const char* filtro;
    bool unificado;
};

/// Cada juego de opciones de la instalación y filtros de importes de la ventana.
const Juego Juegos[] = {
    {"sin opciones", {}, "", false},
    {"percepciones sumadas", {"OpcionLibroIVAPercepcionesSumadas"}, "", false},
    {"filtro de percepciones de ingresos brutos", {}, "PercepIb", false},
    {"filtro de percepciones de ingresos brutos, sumadas", {"OpcionLibroIVAPercepcionesSumadas"}, "PercepIb", false},
    {"percepción en Precio", {"OpcionLibroIVAPercepcionEnPrecio"}, "", false},
    {"percepción en Precio, filtro de todas", {"OpcionLibroIVAPercepcionEnPrecio"}, "Precio <> 0 or PercepIb", false},
    {"no gravado con exento", {"OpcionLibroIVANoGravadoConExento"}, "", false},
    {"no gravado con impuestos internos", {"OpcionLibroIVANoGravadoConImpInterno"}, "", false},
    {"no gravado con exento y percepciones sumadas", {"OpcionLibroIVANoGravadoConExento", "OpcionLibroIVAPercepcionesSumadas"}, "", false},
    {"liquidaciones de granos", {"OpcionLibroIVALiquidacionesGranos"}, "", false},
    {"liquidaciones de granos, filtro de percepciones", {"OpcionLibroIVALiquidacionesGranos", "OpcionLibroIVAPercepcionesSumadas"}, "PercepIb", false},
    {"alícuota de retención, bienes de uso y texto del comprobante",
     {"OpcionLibroIVAAlicuotaDeRetencion", "OpcionLibroIVABienesUso", "OpcionLibroIVAComprobanteTexto"}, "", false},
    {"filtro de retenciones de ingresos brutos", {}, "RIngBrutos", false},
    {"filtro de retenciones de ganancias", {}, "RGanancias", false},
    {"filtro de retenciones de IVA", {}, "RIVA", false},
    {"filtro de percepciones de IVA", {}, "PercepIVA", false},
    {"filtro de percepciones de Santa Fe", {}, "Precio", false},
    {"unificado", {"CopiaCentral"}, "", true},
    {"unificado con percepción en Precio", {"CopiaCentral", "OpcionLibroIVAPercepcionEnPrecio", "OpcionLibroIVAPercepcionesSumadas"}, "", true},
};

/// De dónde salen las filas de un diseño: el libro general (con el filtro y la base compañera del
/// juego), el libro por provincia, por país o por sucursal, la conciliación de los asientos de una
/// sección o el papel de trabajo (estos, sin filtro ni base compañera).
enum class Seleccion { Libro, Provincia, Pais, Sucursal, Conciliacion, PapelTrabajo };

/// Cada diseño con su selección y lo que no es parte de su total: el total mismo y sus subtotales.
/// En el papel de trabajo, las ventas a consumidores finales, su impuesto interno y el monotributo
/// son partes de las columnas de importes, no del neto.
struct Diseno {
    int numero;
    Seleccion seleccion;
    QString total;
    QStringList fuera;
};
const Diseno Libros[] = {{250, Seleccion::Libro, "Total", {}},
                         {261, Seleccion::Libro, "Total", {}},
                         {266, Seleccion::Libro, "Total", {}},
                         {267, Seleccion::Libro, "Total", {}},
                         {259, Seleccion::Provincia, "Total", {}},
                         {275, Seleccion::Pais, "Total", {}},
                         {253, Seleccion::Sucursal, "Total", {}},
                         {252, Seleccion::Conciliacion, "Total", {}},
                         {159, Seleccion::PapelTrabajo, "NETO", {"VentasCF", "ImpInternoCF", "Monotributo"}}};

class TablaLibrosIva : public PruebaIva {
protected:
    void SetUp() override {
        PruebaIva::SetUp();
        basReportes::SetProveedorEmpresa(PruebaReportes::EmpresaPrueba);
        crearTipoComprobante(NotaCredito, QStringLiteral("NOTA DE CREDITO"));
        crearTipoComprobante(Liquidacion, QStringLiteral("LIQUIDACION PRIMARIA DE GRANOS"));
        // Dos partes de provincias y países distintos (los libros por provincia solo llevan las partes
        // con provincia).
        for (const char* sql : {"DELETE FROM AFIPProvincias WHERE AFIPProvinciaId IN (2, 3)", "DELETE FROM AFIPPaises WHERE AFIPPaisId IN (200, 203)",
                                "INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre) VALUES (2, 'Buenos Aires')",
                                "INSERT INTO AFIPProvincias (AFIPProvinciaId, Nombre) VALUES (3, 'Santa Fe')",
                                "INSERT INTO AFIPPaises (AFIPPaisId, Nombre) VALUES (200, 'Argentina')",
                                "INSERT INTO AFIPPaises (AFIPPaisId, Nombre) VALUES (203, 'Brasil')"})
            basConexiones::EjecutarDirecto(QString::fromLatin1(sql));
        partes = {crearCliente(ClientePrueba("MOLINO NORTE").cuit("30-70000000-1").columna("AFIPProvinciaId", 2).columna("AFIPPaisId", 203)),
                  crearCliente(ClientePrueba("ACOPIO SUR").cuit("30-80000000-1").columna("AFIPProvinciaId", 3).columna("AFIPPaisId", 200))};
        basConexiones::RegistrarBase(Companera, "empresa");
        Tabla();
    }
    void TearDown() override {
        basReportes::SetProveedorEmpresa(nullptr);
        PruebaIva::TearDown();
    }
    static constexpr int NotaCredito = 12, Liquidacion = 33;
    static inline const QString Companera = QStringLiteral("durirodoriruv");
    static QVariant Monto(const Importe& i) { return QVariant::fromValue(i); }
    static Importe M(const char* t) { return Importe::DesdeTexto(QLatin1String(t)); }

    /// Las retenciones y percepciones de cada comprobante, por su número impreso (el 265 las imprime).
    std::map<QString, Importe> retenciones;
    std::vector<qint64> partes;
    static constexpr qint64 Seccion = 30;

    /// Una fila de compras de marzo con los importes dados; el Total es su suma. Las de la empresa son
    /// de una de las dos partes y de un asiento de la sección.
    void Fila(qint64 nro, int tipo, const std::map<QString, Importe>& importes, const Importe& pje, const QString& base = QString(),
              bool bienUso = false) {
        ComprobanteIvaPrueba c(credito);
        c.tipo(tipo).letra("A").numero(3, nro).fecha(QDate(2024, 3, 5)).ddjj(QDate(2024, 3, 1)).nombre(QStringLiteral("PARTE %1").arg(nro))
            .columna("CUIT", "30-70000000-1");
        if (!pje.EsCero()) c.columna("IVAInscPje", Monto(pje));
        if (bienUso) c.columna("BienUso", 1);
        Importe total, ret;
        for (const auto& [columna, importe] : importes) {
            c.columna(columna, Monto(importe));
            total += importe;
            if (QStringList{"RIVA", "RGanancias", "RIngBrutos", "PercepIVA", "PercepIB", "Precio"}.contains(columna)) ret += importe;
        }
        c.columna("Total", Monto(total)).asiento(Seccion * 1000000 + nro);
        if (base.isEmpty()) crearComprobanteIva(c.cliente(partes[size_t(nro % 2)]));
        else crearFila("IVA", "IvaId", c.columnas, base);
        retenciones[QStringLiteral("A 0003-%1").arg(nro, 8, 10, QLatin1Char('0'))] = ret;
    }
    /// La fila con cada importe del Total.
    static std::map<QString, Importe> Todos(int signo) {
        std::map<QString, Importe> m = {{"Gravado", 1000}, {"IVAInsc", 210},  {"Exento", 11},     {"NoGravado", 13},   {"RIngBrutos", 17},
                                        {"RGanancias", 19}, {"RIVA", 23},     {"IVANoInsc", 29},  {"PercepIVA", 31},   {"ImpInterno", 37},
                                        {"Monotributo", 41}, {"PercepIB", 43}, {"Precio", 47}};
        for (auto& [c, i] : m) i = i * Importe(signo);
        return m;
    }
    void Tabla() {
        // Una por importe: gravado 100 al 21 % y 7 del importe.
        qint64 nro = 1;
        for (const QString& i : basLibroIVA::ImportesDelTotal()) {
            std::map<QString, Importe> m = {{"Gravado", 100}, {"IVAInsc", 21}};
            m[i] += Importe(7);
            Fila(nro++, Factura, m, 21);
        }
        Fila(20, Factura, Todos(1), 21);
        Fila(21, NotaCredito, Todos(-1), 21);
        Fila(22, Factura, {{"Gravado", 100}, {"IVAInsc", 21}, {"Precio", M("0.01")}}, 21);
        Fila(23, Factura, {{"Gravado", 100}, {"IVAInsc", 5}}, 5);
        Fila(24, Factura, {{"Gravado", 1000}, {"IVAInsc", 25}}, M("2.5"));
        Fila(25, Factura, {{"Gravado", 200}, {"IVAInsc", 21}}, M("10.5"));
        Fila(26, Factura, {{"Gravado", 100}, {"IVAInsc", 27}}, 27);
        Fila(27, Factura, {{"Exento", 50}}, Importe());
        Fila(28, Factura, {{"Gravado", 5000}, {"IVAInsc", 1050}}, 21, QString(), true);
        Fila(29, Liquidacion, {{"Gravado", 1000}, {"IVAInsc", 105}, {"RIVA", 80}, {"RGanancias", 20}}, M("10.5"));
        // En la base compañera del libro unificado.
        Fila(40, Factura, Todos(1), 21, Companera);
        Fila(41, Factura, {{"Gravado", 100}, {"IVAInsc", 21}, {"Precio", 47}}, 21, Companera);
    }
    clsIVA::PedidoLibro Pedido(const Juego& j) const {
        clsIVA::PedidoLibro p;
        p.dteDesde = QDate(2024, 3, 1);
        p.dtehasta = QDate(2024, 3, 31);
        p.lngCtaContableId = QString::number(credito);
        p.strFiltro = QString::fromLatin1(j.filtro);
        p.blnUnificado = j.unificado;
        return p;
    }
    /// Las filas de un diseño con el juego (las selecciones que no llevan filtro ni base compañera
    /// no se piden con ellos).
    Recordset Filas(Seleccion s, const Juego& j) const {
        const QDate desde(2024, 3, 1), hasta(2024, 3, 31);
        const QString cuentas = QString::number(credito);
        clsIVA iva;
        switch (s) {
        case Seleccion::Libro: return iva.FilasLibroIVA(Pedido(j));
        case Seleccion::Provincia: return iva.FilasLibroIVAProvincia(desde, hasta, cuentas, 0, false);
        case Seleccion::Pais: return iva.FilasLibroIVAProvincia(desde, hasta, cuentas, 0, true);
        case Seleccion::Sucursal: return iva.FilasLibroIVASucursal(desde, hasta, cuentas);
        case Seleccion::Conciliacion: return iva.FilasConciliacionIVA(desde, hasta, Seccion, 0, 0, QString());
        case Seleccion::PapelTrabajo: return iva.FilasPapelTrabajo(desde, hasta, cuentas, false);
        }
        return Recordset();
    }
    static void Activar(const Juego& j) {
        Opciones::Limpiar();
        for (const char* o : j.opciones) Opciones::Activar(QString::fromLatin1(o));
    }
};

/// Los textos de importes de un renglón o un total: cada parte suma el total.
void SumaSuTotal(const std::map<QString, QString>& textos, const QStringList& partes, const QString& total, const std::string& donde) {
    EXPECT_EQ(ImpresoLibro::Suma(textos, partes).Texto(), Reportes::NumeroDeTexto(textos.at(total)).Texto()) << donde;
}

/// Cada renglón, cada total de grupo y el pie del impreso suman su total; los totales de los grupos
/// suman el del libro; ningún texto sale de su lugar.
void SumanSuTotal(const ImpresoLibro::Impreso& l, const QString& total, const QStringList& fuera, int renglones) {
    const auto detalle = ImpresoLibro::Importes(l.diseno, Reportes::Detail);
    const auto grupo = ImpresoLibro::Importes(l.diseno, Reportes::GroupFooter1);
    const auto pie = ImpresoLibro::Importes(l.diseno, Reportes::ReportFooter);
    const QString ctlTotal = ImpresoLibro::Control(detalle, total), ctlTotalPie = ImpresoLibro::Control(pie, total);
    ASSERT_FALSE(ctlTotal.isEmpty());
    ASSERT_FALSE(ctlTotalPie.isEmpty());
    EXPECT_EQ(int(l.renglones.size()), renglones);
    for (const auto& r : l.renglones)
        SumaSuTotal(r, ImpresoLibro::Partes(detalle, total, fuera), ctlTotal,
                    (r.count("fldnumero") ? r.at("fldnumero") : r.begin()->second).toStdString());
    if (!grupo.empty()) {
        const QString ctlTotalGrupo = ImpresoLibro::Control(grupo, total);
        ASSERT_FALSE(ctlTotalGrupo.isEmpty());
        EXPECT_FALSE(l.grupos.empty());
        Importe grupos;
        for (const auto& g : l.grupos) {
            SumaSuTotal(g, ImpresoLibro::Partes(grupo, total, fuera), ctlTotalGrupo, "total del grupo");
            grupos += Reportes::NumeroDeTexto(g.at(ctlTotalGrupo));
        }
        EXPECT_EQ(grupos.Texto(), Reportes::NumeroDeTexto(l.totales.at(ctlTotalPie)).Texto());
    }
    SumaSuTotal(l.totales, ImpresoLibro::Partes(pie, total, fuera), ctlTotalPie, "total del libro");
    EXPECT_TRUE(l.desajustes.isEmpty()) << l.desajustes.join(" | ").toStdString();
}

TEST_P(TablaLibrosIva, CadaImporteDelTotalSeImprimeUnaVezEnCadaLibroConCadaOpcion) {
    for (const Juego& j : Juegos) {
        SCOPED_TRACE(j.nombre);
        Activar(j);
        std::map<Seleccion, Recordset> filas;
        for (const Diseno& d : Libros) {
            if (d.seleccion != Seleccion::Libro && (j.unificado || *j.filtro)) continue;
            SCOPED_TRACE(d.numero);
            if (!filas.count(d.seleccion)) filas[d.seleccion] = Filas(d.seleccion, j);
            const Recordset& f = filas.at(d.seleccion);
            ASSERT_GT(f.RecordCount(), 0);
            SumanSuTotal(ImpresoLibro::Imprimir(d.numero, f), d.total, d.fuera, f.RecordCount());
        }
        // El de retenciones: cada retención y percepción una vez; "Retenciones" es la suma de las tres.
        const ImpresoLibro::Impreso r = ImpresoLibro::Imprimir(265, filas.at(Seleccion::Libro));
        EXPECT_TRUE(r.desajustes.isEmpty()) << r.desajustes.join(" | ").toStdString();
        const auto importes = ImpresoLibro::Importes(r.diseno, Reportes::Detail);
        const QString subtotal = ImpresoLibro::Control(importes, "=RetIVAImpreso + RetGananciasImpreso + RetIngBrutosImpreso");
        ASSERT_FALSE(subtotal.isEmpty());
        const QStringList partes = ImpresoLibro::Partes(importes, "Total", {"=RetIVAImpreso + RetGananciasImpreso + RetIngBrutosImpreso"});
        for (const auto& renglon : r.renglones) {
            const QString numero = renglon.at("fldnumero");
            EXPECT_EQ(ImpresoLibro::Suma(renglon, partes).Texto(), retenciones.at(numero).Texto()) << numero.toStdString();
            EXPECT_EQ(ImpresoLibro::Suma(renglon, {"fldRIVA", "fldRGanancias", "fldRIngBrutos"}).Texto(),
                      Reportes::NumeroDeTexto(renglon.at(subtotal)).Texto())
                << numero.toStdString();
        }
    }
}

TEST_P(TablaLibrosIva, UnComprobanteCuadradoNoTieneDiferenciaConNingunaOpcionYLaCorreccionNoLoToca) {
    clsIVA iva;
    for (const Juego& j : Juegos) {
        SCOPED_TRACE(j.nombre);
        Activar(j);
        for (const QString& fila : FilasTexto(iva.FilasLibroIVA(Pedido(j)), {"numero", "tot:N"}))
            EXPECT_TRUE(fila.endsWith(QLatin1String("|0.00"))) << fila.toStdString();
        // "Solo con Diferencia": nada que corregir, no pregunta y no cambia nada (también unificado).
        clsIVA::PedidoLibro p = Pedido(j);
        p.Diferencia = true;
        GrabadorReportes::Guardia g;
        dialogos().Limpiar();
        dialogos().ResponderMensaje(Dialogos::RespSi);
        iva.getLibroIVA(p);
        EXPECT_FALSE(Mostro(dialogos(), "Existen registros con diferencias"));
        ASSERT_EQ(g->Pedidos.size(), 1u);
        EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"Cliente"}), QStringList{"SIN MOVIMIENTOS"});
    }
    EXPECT_EQ(FilasTexto(iva.FilasLibroIVA(Pedido(Juegos[0])), {"numero", "Gravado:N"}).filter("00000022"), QStringList{"A 0003-00000022|100.00"});
    // Un comprobante con percepción de otras provincias descuadrado en un centavo sí se corrige.
    Opciones::Limpiar();
    basConexiones::EjecutarDirecto("UPDATE IVA SET Total = 121 WHERE Nro = 22");
    clsIVA::PedidoLibro p = Pedido(Juegos[0]);
    p.Diferencia = true;
    {
        GrabadorReportes::Guardia g;
        dialogos().Limpiar();
        dialogos().ResponderMensaje(Dialogos::RespSi);
        iva.getLibroIVA(p);
        EXPECT_TRUE(Mostro(dialogos(), "Se han corregido algunos valores. Por favor ejecute de nuevo la consulta"));
    }
    EXPECT_EQ(FilasTexto(iva.FilasLibroIVA(Pedido(Juegos[0])), {"numero", "Gravado:N", "tot:N"}).filter("00000022"),
              QStringList{"A 0003-00000022|99.99|0.00"});
}

TEST_P(TablaLibrosIva, ConDiferenciaYUnificadoCadaFilaDescuadradaSeCorrigeEnSuBaseYNingunaOtraCambia) {
    // Los números de IVA de la base compañera repiten los de la empresa: la fila 41 de la compañera
    // tiene el número de otro comprobante de la empresa, que está cuadrado.
    Opciones::Activar("CopiaCentral");
    const QString ivaCompanera = basConexiones::Tabla(Companera, QStringLiteral("IVA"));
    const QVariant id41 = ValorConsulta(QStringLiteral("SELECT IvaId FROM %1 WHERE Nro = 41").arg(ivaCompanera));
    const QString mismoNumero = ValorConsulta(QStringLiteral("SELECT Nro FROM IVA WHERE IvaId = ?"), {id41}).toString();
    ASSERT_FALSE(mismoNumero.isEmpty());
    ASSERT_NE(mismoNumero, "41");
    // La fila 41 de la compañera y la 22 de la empresa, descuadradas en un centavo (de más y de menos).
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE %1 SET Total = Total + 0.01 WHERE Nro = 41").arg(ivaCompanera));
    basConexiones::EjecutarDirecto(QStringLiteral("UPDATE IVA SET Total = 121 WHERE Nro = 22"));
    clsIVA::PedidoLibro p = Pedido(Juegos[0]);
    p.blnUnificado = true;
    const QStringList columnas = {"numero", "Gravado:N", "tot:N", "Total:N"};
    const QStringList antes = FilasTexto(clsIVA().FilasLibroIVA(p), columnas);
    ASSERT_EQ(antes.filter("00000041").size(), 1);
    EXPECT_TRUE(antes.filter("00000041").front().endsWith("|100.00|-0.01|168.01")) << antes.filter("00000041").front().toStdString();
    p.Diferencia = true;
    {
        GrabadorReportes::Guardia g;
        dialogos().Limpiar();
        dialogos().ResponderMensaje(Dialogos::RespSi);
        clsIVA().getLibroIVA(p);
        EXPECT_TRUE(Mostro(dialogos(), "Se han corregido algunos valores. Por favor ejecute de nuevo la consulta"));
        EXPECT_TRUE(g->Pedidos.empty());
    }
    // Cada descuadrada corregida en su base; todas las demás (la de la empresa con el número de la 41
    // también), como estaban.
    const QStringList despues = FilasTexto(clsIVA().FilasLibroIVA(p), columnas);
    ASSERT_EQ(despues.size(), antes.size());
    for (int i = 0; i < antes.size(); ++i) {
        if (antes[i].contains("00000041")) EXPECT_EQ(despues[i], "A 0003-00000041|100.01|0.00|168.01");
        else if (antes[i].contains("00000022")) EXPECT_EQ(despues[i], "A 0003-00000022|99.99|0.00|121.00");
        else EXPECT_EQ(despues[i], antes[i]);
    }
    // La corrida siguiente ya no pregunta e imprime el libro de las diferencias, vacío.
    GrabadorReportes::Guardia g;
    dialogos().Limpiar();
    clsIVA().getLibroIVA(p);
    EXPECT_FALSE(Mostro(dialogos(), "Existen registros con diferencias"));
    ASSERT_EQ(g->Pedidos.size(), 1u);
    EXPECT_EQ(FilasTexto(g->Pedidos[0].Filas, {"Cliente"}), QStringList{"SIN MOVIMIENTOS"});
}

TEST_P(TablaLibrosIva, LaRetencionDeIvaDeUnaLiquidacionDeGranosSeImprimeAunqueSuColumnaEsCero) {
    // La columna Riva del libro de compras de granos queda en 0 para las liquidaciones (la leen los
    // archivos); el impreso la muestra en "Ret/Perc." para que el renglón sume su total.
    Opciones::Activar("OpcionLibroIVALiquidacionesGranos");
    const Recordset filas = clsIVA().FilasLibroIVA(Pedido(Juegos[0]));
    EXPECT_EQ(FilasTexto(filas, {"numero", "Riva:N", "RetIVAImpreso:N"}).filter("00000029"), QStringList{"A 0003-00000029|0.00|80.00"});
    const ImpresoLibro::Impreso l = ImpresoLibro::Imprimir(250, filas);
    int liquidaciones = 0;
    for (const auto& r : l.renglones)
        if (r.at("fldnumero") == QLatin1String("A 0003-00000029")) {
            EXPECT_EQ(r.at("fldRetenciones"), "100.00");
            ++liquidaciones;
        }
    EXPECT_EQ(liquidaciones, 1);
}

} // namespace

ERP_INSTANCIAR_MOTORES(TablaLibrosIva);
