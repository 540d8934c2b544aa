// La importación de las filas de IVA del sistema anterior, leídas de una tabla .dbf chica con el
// lector de la plataforma: la cuenta por su código, la parte conocida solo por su id y la desconocida
// con el nombre, CUIT e ingresos brutos de la fila, el mes "AAAAMM" como primer día, el IVA de no
// inscriptos según la opción; una fila que no se lee no deja grabar ninguna y nombra la fila.
#include "iva_prueba.h"
#include "ReportesPrueba.h"
#include "core/base/ErrorErp.h"
#include "platform/TablaDbf.h"

using basConexiones::EjecutarDirecto;

namespace {

const QStringList ColumnasFox = {"cuenta", "CLIENT", "NOMBRE", "cuit", "Ib", "coddet", "FECHA", "ANOMES", "LETRA", "Sucur", "NUMERO",
                                 "retgs", "EXENTO", "NoGrab", "Grabad", "RetenI", "AliRet", "IVAI", "AliIva", "IVAni", "Alini",
                                 "IVADIF", "PERCEP", "AliPer", "Neto", "nroasi", "FECCARGA"};

class ImportacionFoxIva : public PruebaIva {
protected:
    void SetUp() override {
        PruebaIva::SetUp();
        EjecutarDirecto("UPDATE TiposComprobantes SET Codigoiva = '1' WHERE TipoComprobanteId = ?", {Factura});
        crearTipoComprobante(13, "NOTA DE CREDITO");
        EjecutarDirecto("UPDATE TiposComprobantes SET Codigoiva = '3' WHERE TipoComprobanteId = 13");
        perez = crearCliente(ClientePrueba("PEREZ JUAN").nro(15).cuit("20-11111111-2"));
    }

    /// La tabla .dbf del sistema anterior con esas filas (valores como texto, "" = en blanco), leída
    /// con TablaDbf y pasada a un recordset con las columnas de la tabla.
    Recordset Origen(const std::vector<QStringList>& filas) {
        QList<TablaDbf::Campo> campos;
        for (const QString& c : ColumnasFox) {
            TablaDbf::Campo k;
            k.nombre = c.toUpper();
            if (c == "FECHA" || c == "FECCARGA") { k.tipo = 'D'; k.largo = 8; }
            else if (QStringList{"cuenta", "NOMBRE", "cuit", "Ib", "ANOMES", "LETRA"}.contains(c)) { k.tipo = 'C'; k.largo = 30; }
            else if (QStringList{"CLIENT", "coddet", "Sucur", "NUMERO", "nroasi"}.contains(c)) { k.tipo = 'N'; k.largo = 10; }
            else { k.tipo = 'N'; k.largo = 12; k.decimales = 2; }
            campos << k;
        }
        const QString ruta = carpeta() + "/ivafox.dbf";
        TablaDbf t = TablaDbf::Crear(ruta, campos);
        for (const QStringList& f : filas) {
            const qint64 r = t.Agregar();
            for (int i = 0; i < ColumnasFox.size() && i < f.size(); ++i) t.Escribir(r, ColumnasFox[i], f[i]);
        }
        t.Grabar();
        const TablaDbf leida = TablaDbf::Abrir(ruta);
        QStringList columnas;
        for (const auto& c : leida.Campos()) columnas << c.nombre + (c.tipo == 'D' ? ":F" : "");
        std::vector<QVariantList> valores;
        for (qint64 r = 0; r < leida.Registros(); ++r) {
            QVariantList v;
            for (int i = 0; i < leida.Campos().size(); ++i) {
                const QVariant x = leida.Valor(r, i);
                v << (x.isNull() || x.typeId() == QMetaType::QDate ? x : QVariant(x.toString()));
            }
            valores.push_back(v);
        }
        return PruebaReportes::Filas(columnas, valores);
    }

    // cuenta, CLIENT, NOMBRE, cuit, Ib, coddet, FECHA, ANOMES, LETRA, Sucur, NUMERO, retgs, EXENTO, NoGrab, Grabad, RetenI,
    // AliRet, IVAI, AliIva, IVAni, Alini, IVADIF, PERCEP, AliPer, Neto, nroasi, FECCARGA
    static QStringList Conocida() {
        return {"02010101", "15", "PEREZ J (VIEJO)", "20-11111111-2", "901-1", "1", "10/05/2023", "202305", "A ", "3", "1542", "12.50", "5.00",
                "7.00", "1000.00", "3.00", "10.50", "210.00", "21.00", "40.00", "10.50", "1.00", "30.00", "3.00", "1294.00", "30000015",
                "12/05/2023"};
    }
    static QStringList Desconocida() {
        return {"01010401", "999", "KIOSCO LA ESQUINA", "27-22222222-1", "IB-77", "3", "02/06/2023", "202306", "B", "1", "88", "", "", "",
                "100.00", "", "", "", "", "21.00", "21.00", "", "", "", "121.00", "", ""};
    }
    static QStringList Columnas() {
        return {"CuentaContableId", "ClienteId", "Nombre", "CUIT", "IngBrutos", "TipoComprobanteId", "Fecha", "DDJJ", "Letra", "Prefijo", "Nro",
                "RGanancias:N", "Exento:N", "NoGravado:N", "Gravado:N", "RIVA:N", "RIVAPje:N", "IVAInsc:N", "IVAInscPje:N", "IVANoInsc:N",
                "ImpInterno:N", "IVANoInscPje:N", "IVADif:N", "PercepIVA:N", "PercepIVAPje:N", "Total:N", "NroAsiento", "FCarga", "CAI",
                "RIngBrutos:N", "RIngBrutosPje:N", "RGananciasPje:N", "IVADifPje:N"};
    }

    qint64 perez = 0;
};

TEST_P(ImportacionFoxIva, LaParteConocidaSoloPorSuIdLaDesconocidaConSusDatosYElMesComoPrimerDia) {
    Recordset origen = Origen({Conocida(), Desconocida()});
    clsIVA iva;
    iva.ImportarMovimientosFOX(origen);
    EXPECT_TRUE(origen.Eof());
    EXPECT_EQ(iva.Filas(), 2);
    const QString d = QString::number(debito), c = QString::number(credito), p = QString::number(perez);
    EXPECT_EQ(filasIva(Columnas()),
              (QStringList{d + "|" + p + "||||11|10/05/2023|01/05/2023|A|3|1542|0.00|5.00|7.00|1000.00|3.00|10.50|210.00|21.00|40.00||10.50|"
                                         "1.00|30.00|3.00|1294.00|30000015|12/05/2023||0.00|0.00|0.00|0.00",
                           c + "||KIOSCO LA ESQUINA|27-22222222-1|IB-77|13|02/06/2023|01/06/2023|B|1|88|0.00|0.00|0.00|100.00|0.00|0.00|0.00|"
                                "0.00|21.00||21.00|0.00|0.00|0.00|121.00|0|||0.00|0.00|0.00|0.00"}));
}

TEST_P(ImportacionFoxIva, ConLasOpcionesLaRetencionDeGananciasYElIvaDeNoInscriptosComoImpuestoInterno) {
    Opciones::Activar("OpcionImportarRetencionGanancias");
    Opciones::Activar("OpcionIVANoInscComoImpInterno");
    Recordset origen = Origen({Conocida()});
    clsIVA().ImportarMovimientosFOX(origen);
    EXPECT_EQ(filasIva({"RGanancias:N", "IVANoInsc:N", "ImpInterno:N", "IVANoInscPje:N"}), QStringList{"12.50||40.00|10.50"});
}

TEST_P(ImportacionFoxIva, UnaFilaQueNoSeLeeNoDejaGrabarNingunaYNombraLaFila) {
    struct Caso {
        const char* caso;
        int columna;
        const char* valor;
        const char* descripcion;
    };
    const Caso casos[] = {
        {"cuenta desconocida", 0, "99999999", "Fila 2 de la importación: la cuenta \"99999999\" no está en el plan de cuentas"},
        {"comprobante desconocido", 5, "77", "Fila 2 de la importación: el código de comprobante 77 no está en los tipos de comprobante"},
        {"sin mes", 7, "", "Fila 2 de la importación: falta ANOMES"},
        {"mes imposible", 7, "202313", "Fila 2 de la importación: ANOMES inválido"},
        {"sin cuenta corriente", 1, "", "Fila 2 de la importación: falta CLIENT"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        QStringList mala = Desconocida();
        mala[k.columna] = k.valor;
        Recordset origen = Origen({Conocida(), mala});
        QString origenError, descripcion;
        EXPECT_EQ(NumeroDeError([&] { clsIVA().ImportarMovimientosFOX(origen); }, &origenError, &descripcion), Err::Negocio);
        EXPECT_EQ(origenError, "clsIVA | .ImportarMovimientosFOX");
        EXPECT_EQ(descripcion, QString::fromUtf8(k.descripcion));
        EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 0);
    }
    // Letras en un importe de texto (un origen que no es una tabla .dbf).
    QStringList cols;
    for (const QString& c : ColumnasFox) cols << c;
    QVariantList fila;
    for (const QString& v : Conocida()) fila << v;
    fila[14] = "1O00.00";
    Recordset origen = PruebaReportes::Filas(cols, {fila});
    QString descripcion;
    EXPECT_EQ(NumeroDeError([&] { clsIVA().ImportarMovimientosFOX(origen); }, nullptr, &descripcion), Err::Negocio);
    EXPECT_EQ(descripcion, QString::fromUtf8("Fila 1 de la importación: Grabad inválido"));
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM IVA"), 0);
}

} // namespace

ERP_INSTANCIAR_MOTORES(ImportacionFoxIva);
