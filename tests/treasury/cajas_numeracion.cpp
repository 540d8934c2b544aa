// Números del comprobante de caja: comprobante por tipo y prefijo (o siguiendo los asientos de una
// sección), formulario por CajaPrefijo y asiento por sección, con sus opciones; la lectura dentro
// de la transacción de la grabación.
#include "cajas_prueba.h"

using namespace basConexiones;

namespace {

class NumeracionCajas : public PruebaCajas {
protected:
    static void asientoDirecto(qint64 nro, const QDate& fecha) {
        EjecutarDirecto("INSERT INTO Asientos (NroAsiento, Fecha, CuentaContableId, Debe, Haber) VALUES (?, ?, 0, 0, 0)",
                        {nro, QDateTime(fecha, QTime(0, 0))});
    }
};

struct CasoNumeros {
    const char* nombre;
    std::function<void()> preparar;
    int tipo;              // del encabezado
    bool mesAnterior;      // GetNro(blnMesAnterior) y GetNroAsiento(blnMinuta)
    int seccion;
    qint64 nro, formulario, asiento;
    QDate fecha = QDate(2024, 3, 15);   // del comprobante
};

TEST_P(NumeracionCajas, CadaNumeroSigueASuSerie) {
    const QDate antes(2023, 11, 20), despues(2024, 2, 10);
    const std::vector<CasoNumeros> casos = {
        {"base vacia", [] {}, 1, false, 0, 1, 1, 12000001},
        {"por tipo y prefijo; el formulario por prefijo en todos los tipos",
         [&] {
             crearComprobanteCaja(ComprobanteCajaPrueba(1).prefijo(1).nro(7).formulario(5));
             crearComprobanteCaja(ComprobanteCajaPrueba(2).prefijo(1).nro(9).formulario(11));
             crearComprobanteCaja(ComprobanteCajaPrueba(1).prefijo(2).nro(30).formulario(40));
             asientoDirecto(12000007, despues);
             asientoDirecto(12000900, antes);   // de un ejercicio cerrado: no cuenta
             asientoDirecto(13000050, despues);
         },
         1, false, 0, 8, 12, 12000008},
        {"minuta del mes anterior: MinutaPrefijo y MinutaPrefijoAsiento",
         [&] {
             crearComprobanteCaja(ComprobanteCajaPrueba(4).prefijo(2).nro(3).formulario(2));
             crearComprobanteCaja(ComprobanteCajaPrueba(4).prefijo(1).nro(60));
             asientoDirecto(12000007, despues);
             asientoDirecto(13000004, despues);
             asientoDirecto(13000099, antes);
         },
         4, true, 0, 4, 1, 13000005},
        {"seccion 12 despues del cierre: comprobante 1", [&] { asientoDirecto(12000500, antes); }, 1, false, 12, 1, 1, 12000001},
        {"seccion 12 con el primero grabado: los dos siguen al asiento",
         [&] {
             asientoDirecto(12000500, antes);
             asientoDirecto(12000001, despues);
             crearComprobanteCaja(ComprobanteCajaPrueba(1).prefijo(12).nro(1).asiento(12000001).fecha(despues));
         },
         1, false, 12, 12000002, 1, 12000002},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjecutarDirecto("DELETE FROM MovCaja");
        EjecutarDirecto("DELETE FROM Asientos");
        c.preparar();
        clsCajas cajas;
        cajas.Agregar();
        cajas.SetCampos("TipoComprobanteId", c.tipo);
        EXPECT_EQ(cajas.GetNro(c.mesAnterior, c.seccion), c.nro);
        EXPECT_EQ(cajas.GetNroFormulario(), c.formulario);
        EXPECT_EQ(cajas.GetNroAsiento(c.mesAnterior, c.seccion), c.asiento);
        // GetNro y GetNroAsiento dejan el número en el encabezado; GetNroFormulario no lo toca.
        EXPECT_EQ(cajas.Campos("Nro").toLongLong(), c.nro);
        EXPECT_EQ(cajas.Campos("AsientoId").toLongLong(), c.asiento);
        EXPECT_TRUE(cajas.Campos("NroFormulario").isNull());
    }
}

TEST_P(NumeracionCajas, ConAsientoUnicoElAsientoEsElParametro) {
    Opciones::Activar("InstAsientoUnicoCaja");
    fijarParametrosCaja({.asientoCaja = 12000345, .asientoMinuta = 13000017});
    asientoDirecto(12000400, QDate(2024, 2, 1));
    clsCajas cajas;
    cajas.Agregar();
    cajas.SetCampos("NroFormulario", 77);
    EXPECT_EQ(cajas.GetNroAsiento(false, 0), 12000345);
    EXPECT_EQ(cajas.Campos("NroFormulario").toLongLong(), 77);
    // La minuta del mes anterior va con el suyo y sin formulario.
    EXPECT_EQ(cajas.GetNroAsiento(true, 0), 13000017);
    EXPECT_EQ(cajas.Campos("NroFormulario").toLongLong(), 0);
    // Con una sección elegida, la numeración de la sección.
    EXPECT_EQ(cajas.GetNroAsiento(false, 12), 12000401);

    // Otro puesto sube el asiento (la rendición): el número siguiente lo ve sin recargar nada.
    EjecutarDirecto("UPDATE Parametros SET CajaPrefijoAsiento = 12000346");
    EXPECT_EQ(cajas.GetNroAsiento(false, 0), 12000346);

    // Sin el parámetro no hay número: un mensaje que lo nombra.
    fijarParametrosCaja({.asientoCaja = QVariant()});
    QString texto;
    EXPECT_EQ(NumeroDeError([&] { cajas.GetNroAsiento(false, 0); }, nullptr, &texto), Err::Negocio);
    EXPECT_TRUE(texto.contains("CajaPrefijoAsiento")) << texto.toStdString();
}

TEST_P(NumeracionCajas, PorEjercicioLaSeccionSeParteEnElInicio) {
    Opciones::Activar("InstNumeracionPorEjercicio");
    fijarCierres({.balance = QDate(2023, 12, 31), .inicio = QDate(2024, 7, 1)});
    asientoDirecto(88000009, QDate(2024, 8, 1));
    asientoDirecto(88000004, QDate(2024, 3, 1));
    asientoDirecto(12000020, QDate(2024, 8, 1));
    asientoDirecto(12000006, QDate(2024, 3, 1));
    struct Caso {
        int seccion;
        QDate fecha;
        qint64 nro, asiento;
    };
    // El número de comprobante se parte en todas las secciones; el de asiento solo en 88, 51, 20 y 25.
    for (const Caso& c : std::vector<Caso>{{88, QDate(2024, 3, 20), 88000005, 88000005},
                                           {88, QDate(2024, 9, 2), 88000010, 88000010},
                                           {12, QDate(2024, 3, 20), 12000007, 12000021}}) {
        SCOPED_TRACE(c.seccion);
        clsCajas cajas;
        cajas.Agregar();
        cajas.SetCampos("Fecha", Formato::Fecha(c.fecha));
        EXPECT_EQ(cajas.GetNro(false, c.seccion), c.nro);
        EXPECT_EQ(cajas.GetNroAsiento(false, c.seccion), c.asiento);
    }
}

TEST_P(NumeracionCajas, DentroDeLaTransaccionLeeLoQueEllaEscribio) {
    crearComprobanteCaja(ComprobanteCajaPrueba(1).nro(4).formulario(8));
    clsCajas cajas;
    cajas.Agregar();
    {
        Transaccion tr;
        Ejecutar("INSERT INTO MovCaja (TipoComprobanteId, Prefijo, Nro, NroFormulario, borrado) VALUES (1, 1, 5, 9, 0)");
        Ejecutar("INSERT INTO Asientos (NroAsiento, Fecha, CuentaContableId, Debe, Haber) VALUES (12000031, ?, 0, 0, 0)",
                 {QDateTime(Hoy(), QTime(0, 0))});
        EXPECT_EQ(cajas.GetNro(false, 0), 6);
        EXPECT_EQ(cajas.GetNroFormulario(), 10);
        EXPECT_EQ(cajas.GetNroAsiento(false, 0), 12000032);
        tr.Rollback();
    }
    // Fuera de ella, sin lo deshecho: el número provisorio no reservó nada.
    EXPECT_EQ(cajas.GetNro(false, 0), 5);
    EXPECT_EQ(cajas.GetNroFormulario(), 9);
    EXPECT_EQ(cajas.GetNroAsiento(false, 0), 12000001);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM MovCaja"), 1);
}

TEST_P(NumeracionCajas, GetAsientoNroNoDaNumeros) {
    clsCajas cajas;
    EXPECT_NE(NumeroDeError([&] { cajas.GetAsientoNro(); }), 0);
}

ERP_INSTANCIAR_MOTORES(NumeracionCajas);

} // namespace
