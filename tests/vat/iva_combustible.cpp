// Las exportaciones de combustible: los archivos del mes comparados byte a byte con los escritos a
// mano (página 1252, CR LF) para la estación con un solo artículo y con varios productos y para las
// compras del libro de IVA; la nota de crédito "B" con "008", la letra "C" como renglón vacío, los
// litros redondeados, el comprador sin CUIT según la opción y el precio con coma decimal; sin opción
// no se escribe nada y la segunda exportación del mes reemplaza a la primera.
#include "iva_prueba.h"
#include "ReportesPrueba.h"
#include "platform/CodigoPagina.h"
#include <QFile>

using PantallaPrueba::Mostro;
using basConexiones::EjecutarDirecto;

namespace {

class ExportacionCombustible : public PruebaIva {
protected:
    void SetUp() override {
        PruebaIva::SetUp();
        munoz = crearCliente(ClientePrueba("TRANSPORTES MUÑOZ").cuit("30-71234567-8").columna("Calle", "SAN MARTIN").columna("Nro", 120)
                                 .columna("AFIPProvinciaId", 3));
        sinCuit = crearCliente(ClientePrueba("JUAN SIN CUIT").columna("Calle", "MITRE").columna("AFIPProvinciaId", 12));
        archivo = clsIVA::ArchivoCombustible(QDate(2024, 3, 1));
    }

    static void Linea(const char* tipo, const char* letra, int suc, int nro, const QDate& fecha, qint64 cliente, qint64 articulo,
                      const char* cantidad, const char* precio, const char* estado = "") {
        crearFila("DetFac", "numero_d", {{"tipooo_d", tipo}, {"letraa_d", letra}, {"sucurs_d", suc}, {"numero_d", nro}, {"subnum_d", 1},
                                        {"fecemi_d", fecha}, {"codcli_d", cliente}, {"codart_d", articulo},
                                        {"cantid_d", QVariant::fromValue(Importe::DesdeTexto(cantidad))},
                                        {"precde_d", QVariant::fromValue(Importe::DesdeTexto(precio))}, {"estado_d", estado}});
    }

    /// El archivo del mes tal como quedó, contra el esperado escrito a mano (LF -> CR LF, 1252).
    void Comparar(const QString& esperado) {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << archivo.toStdString();
        QFile e(QStringLiteral(ERP_FUENTES "/tests/vat/esperados/") + esperado);
        ASSERT_TRUE(e.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(e.readAll()).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        EXPECT_EQ(f.readAll(), CodigoPagina::Codificar(texto, 1252));
    }

    qint64 munoz = 0, sinCuit = 0;
    QString archivo;
};

TEST_P(ExportacionCombustible, LaEstacionDeUnSoloArticulo) {
    Opciones::Activar("OpcionEstacionArticuloUnico", {{"nombre", "COOP ESTACION"}, {"cuit", "30500000007"}, {"domicilio", "RUTA 9 KM 3"}});
    const qint64 nafta = 987654710;
    Linea("FC", "A", 2, 101, QDate(2024, 3, 5), munoz, nafta, "40.6", "850.5");
    Linea("NC", "B", 2, 102, QDate(2024, 3, 6), munoz, nafta, "10", "900");
    Linea("FC", "C", 2, 103, QDate(2024, 3, 6), munoz, nafta, "1", "900");          // letra C: renglón vacío
    Linea("FC", "B", 2, 106, QDate(2024, 3, 7), munoz, nafta, "3", "1000.25");
    Linea("FC", "B", 2, 104, QDate(2024, 3, 8), sinCuit, nafta, "5", "900");        // sin CUIT: renglón vacío
    Linea("FC", "A", 2, 105, QDate(2024, 3, 9), munoz, nafta, "5", "900", "B");     // anulado
    Linea("FC", "A", 2, 107, QDate(2024, 3, 9), munoz, nafta, "5", "0");            // sin precio
    Linea("FC", "A", 2, 108, QDate(2024, 4, 1), munoz, nafta, "5", "900");          // otro mes
    Linea("FC", "A", 2, 109, QDate(2024, 3, 9), munoz, 555, "5", "900");            // otro artículo
    clsIVA().ExportarCombustibleEstacion(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_TRUE(archivo.endsWith("/marzo2024.TXT"));
    Comparar("combustible_estacion_unico.txt");
    EXPECT_TRUE(Mostro(dialogos(), "Proceso realizado"));
}

TEST_P(ExportacionCombustible, LaEstacionDeVariosProductosEscribeVacioLoQueFaltaDelComprador) {
    Opciones::Activar("OpcionEstacionMultiproducto", {{"nombre", "ESTACION SUR"}, {"cuit", "30600000004"}, {"domicilio", "AV. LIBERTAD 50"}});
    Linea("FC", "A", 5, 201, QDate(2024, 3, 4), munoz, 1, "20", "700");
    Linea("FC", "B", 10, 202, QDate(2024, 3, 5), sinCuit, 3, "15", "712.5");
    Linea("NC", "A", 16, 203, QDate(2024, 3, 6), munoz, 4, "8", "650");
    Linea("FC", "A", 2, 204, QDate(2024, 3, 7), munoz, 3, "8", "650");             // otro punto de venta
    Linea("FC", "A", 5, 205, QDate(2024, 3, 7), munoz, 987654710, "8", "650");     // otro artículo
    clsIVA().ExportarCombustibleEstacion(QDate(2024, 3, 1), QDate(2024, 3, 31));
    Comparar("combustible_estacion_multi.txt");
}

TEST_P(ExportacionCombustible, LasComprasDelLibroDeIvaYLaSegundaExportacionReemplazaALaPrimera) {
    Opciones::Activar("OpcionEstacionArticuloUnico");
    Linea("FC", "A", 2, 101, QDate(2024, 3, 5), munoz, 987654710, "40.6", "850.5");
    clsIVA().ExportarCombustibleEstacion(QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_TRUE(QFile::exists(archivo));

    const qint64 estacion = crearCliente(ClientePrueba("ESTACION NORTE").cuit("30-70000000-1").columna("AFIPProvinciaId", 3));
    const qint64 sinCuitEst = crearCliente(ClientePrueba("ESTACION SIN CUIT").columna("AFIPProvinciaId", 3));
    for (auto [tipo, afip] : {std::pair{11, 1}, std::pair{13, 8}, std::pair{14, 11}}) {
        crearTipoComprobante(tipo, QStringLiteral("TIPO %1").arg(tipo));
        EjecutarDirecto("UPDATE TiposComprobantes SET AfipComprobanteId = ? WHERE TipoComprobanteId = ?", {afip, tipo});
    }
    auto compra = [&](qint64 cliente, int tipo, int nro, const QDate& fecha, const char* litros, const char* precio) {
        ComprobanteIvaPrueba c(credito);
        if (cliente) c.cliente(cliente);
        c.tipo(tipo).letra("A").numero(12, nro).fecha(fecha).ddjj(QDate(2024, 3, 1)).columna("Litros", QVariant::fromValue(Importe::DesdeTexto(litros)));
        if (precio) c.columna("PrecioComb", QVariant::fromValue(Importe::DesdeTexto(precio)));
        crearComprobanteIva(c);
    };
    compra(estacion, 11, 3456, QDate(2024, 3, 10), "40.6", "850.25");
    compra(estacion, 13, 3457, QDate(2024, 3, 11), "5", "900");
    compra(estacion, 14, 3458, QDate(2024, 3, 12), "99.5", "1200.10");
    compra(sinCuitEst, 11, 3459, QDate(2024, 3, 13), "10", "900");        // sin CUIT: renglón vacío
    compra(estacion, 11, 3460, QDate(2024, 3, 14), "10", nullptr);        // sin precio: fuera
    compra(0, 11, 3461, QDate(2024, 3, 14), "10", "900");                 // sin parte: fuera
    compra(estacion, 11, 3462, QDate(2024, 4, 2), "10", "900");           // otro mes
    clsIVA().ExportarCombustibleConsumidor(QDate(2024, 3, 1), QDate(2024, 3, 31));
    Comparar("combustible_consumidor.txt");
}

TEST_P(ExportacionCombustible, SinOpcionLaEstacionNoEscribeNadaYUnMesSinFilasDejaElArchivoVacio) {
    clsIVA().ExportarCombustibleEstacion(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_TRUE(Mostro(dialogos(), "La exportación de la estación no está configurada"));
    EXPECT_FALSE(QFile::exists(archivo));

    Opciones::Activar("OpcionEstacionMultiproducto");
    clsIVA().ExportarCombustibleEstacion(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_TRUE(Mostro(dialogos(), "Proceso realizado"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), 0);
}

} // namespace

ERP_INSTANCIAR_MOTORES(ExportacionCombustible);
