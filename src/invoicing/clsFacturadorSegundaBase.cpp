// clsFacturador: el trabajo sobre la segunda base de la empresa. El programa trabaja sobre el par
// principal ("DataBase" y "DataBaseSistema" de "Rutas") o sobre el segundo ("Central2" y
// "Sistemas2"); CambiaBaseDatos pasa de uno al otro y CargaContabilidad2 lleva a la otra base el
// complemento de los renglones de ventas y compras de un asiento.
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/FrmUtilerias.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/sesion/OpcionesUsuario.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "ledger/clsContabilidad.h"

using namespace basConexiones;

namespace {

QString RutaSegundaBase(const char* clave) {
    return basGeneral::FG_BuscarOpcion(QStringLiteral("Rutas"), QString::fromLatin1(clave)).trimmed();
}

// El par de bases (y el aspecto) al que se pasa desde el par en uso.
struct ParBases {
    QString empresa, sistema, aspecto;
};

ParBases OtroParDeBases() {
    const QString principal = RutaSegundaBase("DataBase");
    if (principal.compare(Sistema().strBase.trimmed(), Qt::CaseInsensitive) != 0)
        return {principal, RutaSegundaBase("DataBaseSistema"), RutaSegundaBase("Skin")};
    return {RutaSegundaBase("Central2"), RutaSegundaBase("Sistemas2"), RutaSegundaBase("Skin2")};
}

bool EligeEmpresaAlEntrar() { return RutaSegundaBase("DataBase").compare(QLatin1String("Empresas"), Qt::CaseInsensitive) == 0; }

// El estado de trabajo que cambia con el par: se guarda para volver a él si el cambio falla.
struct EstadoDeTrabajo {
    QString empresa, sistema, conexion, baseEmpresa;
    static EstadoDeTrabajo Actual() {
        return {Sistema().strBase, Sistema().strBaseSistema, strConexion, strBaseEmpresa};
    }
    void Poner() const {
        CerrarConexiones();
        Sistema().strBase = empresa;
        Sistema().strBaseSistema = sistema;
        strConexion = conexion;
        strBaseEmpresa = baseEmpresa;
        Sistema().AbrirRs();
        basFunciones::CargarConfigUsuario();
    }
};

// Un renglón de ventas o compras del asiento con sus complementos.
struct RenglonComplemento {
    qint64 cuenta = 0, cliente = 0;
    QString concepto, nota;
    QDateTime vencimiento;
    QVariant fvto;   // el vencimiento tal como está (Null sin él)
    Importe debe, haber, debeEsp, haberEsp, complementoDebe, complementoHaber;
};

// Lo que le falta al importe para llegar al total del que es el porcentaje: el importe es el
// `porcentaje` por ciento del total. Un porcentaje que no es mayor que 0 y a lo sumo 100 no da nada.
Importe ComplementoDe(const Importe& importe, const Importe& porcentaje) {
    if (porcentaje <= Importe() || porcentaje > Importe(100) || importe <= Importe()) return Importe();
    // importe × 100 / p − importe = importe × (100 − p) / p, redondeado una sola vez, la mitad al par.
    return Importe::Proporcion(importe, Importe(100) - porcentaje, porcentaje, 2, Importe::Mitades::AlPar);
}

} // namespace

void clsFacturador::CambiaBaseDatos() {
    if (EligeEmpresaAlEntrar()) return;
    if (HayTransaccion()) throw ErrorErp::Negocio(QStringLiteral("No se puede cambiar de base de datos con una grabación en curso"));
    const ParBases otro = OtroParDeBases();
    if (otro.empresa.isEmpty() || otro.sistema.isEmpty())
        throw ErrorErp::Negocio(QStringLiteral("La instalación no tiene configurada la otra base de la empresa (\"Central2\" y \"Sistemas2\" de \"Rutas\")"));
    if (!ExisteBase(otro.empresa))
        throw ErrorErp::Negocio(QStringLiteral("No se encuentra la base de datos ") + otro.empresa);
    if (!ExisteBase(otro.sistema))
        throw ErrorErp::Negocio(QStringLiteral("No se encuentra la base de datos ") + otro.sistema);

    const EstadoDeTrabajo antes = EstadoDeTrabajo::Actual();
    try {
        RegistrarBase(otro.empresa, QStringLiteral("empresa"));
        RegistrarBase(otro.sistema, QStringLiteral("sistema"));
        // La cadena en uso con la otra base y la clave de la instalación.
        const Cadena c = Cadena::Leer(strConexion);
        EstadoDeTrabajo{otro.empresa, otro.sistema,
                        ArmarCadena(c.driver, c.server, c.uid, basGeneral::OpcionInstalacion(QStringLiteral("ClaveConexion"), c.pwd), otro.empresa),
                        otro.empresa}
            .Poner();
    } catch (...) {
        const ErrorErp e = Err::Actual();
        antes.Poner();
        throw ErrorErp::Negocio(QStringLiteral("No se pudo pasar a la base de datos %1: %2").arg(otro.empresa, e.Description));
    }
    FrmUtilerias::AplicarAspecto(otro.aspecto);
}

bool clsFacturador::CambioLaBase() {
    if (basFunciones::OpcionUsuario(39).trimmed() == QLatin1String("G")) return true;
    const ParBases otro = OtroParDeBases();
    Sistema().strBase = otro.empresa;
    Sistema().strBaseSistema = otro.sistema;
    return true;
}

void clsFacturador::CargaContabilidad2(qint64 NroAsiento, const QDate& FECHA, qint16 TipoComp, const QString& LETRA, qint16 SUCURS,
                                       qint32 NUMERO) {
    // Sin segunda base el complemento caería en la misma base que el asiento.
    if (EligeEmpresaAlEntrar()) throw ErrorErp::Negocio(QStringLiteral("La instalación elige la empresa al entrar: no tiene segunda base"));
    const QString fecha = SoloFecha(QStringLiteral("Fecha"));
    Recordset todos = GetRs(QStringLiteral("SELECT CuentaContableId FROM Asientos WHERE NroAsiento = ? AND %1 = ? ORDER BY AsientoId").arg(fecha),
                            {NroAsiento, FECHA});
    if (todos.RecordCount() == 0) return;
    qint64 contrapartida = todos.Valor(0).toLongLong();
    // Los renglones de las cuentas de ventas o de compras de algún artículo.
    Recordset r = GetRs(QStringLiteral("SELECT CuentaContableId, Debe, Haber, DebeEsp, HaberEsp, Concepto, ClienteId, NotaExplicativa, Fvto "
                                       "FROM Asientos WHERE NroAsiento = ? AND %1 = ? AND (CuentaContableId IN (SELECT ImpVenId FROM ArticulosFac) "
                                       "OR CuentaContableId IN (SELECT ImpComId FROM ArticulosFac)) ORDER BY AsientoId")
                            .arg(fecha),
                        {NroAsiento, FECHA});
    std::vector<RenglonComplemento> renglones;
    for (; !r.Eof(); r.MoveNext()) {
        RenglonComplemento x;
        x.cuenta = r.Valor(0).toLongLong();
        x.debe = Importe::Desde(r.Valor(1));
        x.haber = Importe::Desde(r.Valor(2));
        x.debeEsp = Importe::Desde(r.Valor(3));
        x.haberEsp = Importe::Desde(r.Valor(4));
        x.concepto = r.Valor(5).toString();
        x.cliente = r.Valor(6).toLongLong();
        x.nota = r.Valor(7).toString();
        x.fvto = r.Valor(8);
        x.vencimiento = r.Valor(8).isNull() ? clsContabilidad::SinVencimiento() : r.Valor(8).toDateTime();
        x.complementoDebe = ComplementoDe(x.debe, x.debeEsp);
        x.complementoHaber = ComplementoDe(x.haber, x.haberEsp);
        renglones.push_back(x);
    }

    CambiaBaseDatos();
    // Pase lo que pase, el programa vuelve al par en que estaba (después de deshacer la transacción).
    struct Volver {
        clsFacturador& f;
        ~Volver() {
            try {
                f.CambiaBaseDatos();
            } catch (...) {
                Dialogos::Mensaje(Err::Actual().Description, Dialogos::Critico);
            }
        }
    } volver{*this};
    if (renglones.empty()) return;

    Transaccion t;
    Importe H, D;
    for (const auto& x : renglones) {
        H += x.complementoHaber;
        D += x.complementoDebe;
    }
    if (H <= Importe() && D <= Importe()) return;

    // Un solo asiento con el número del leído: las contrapartidas primero, después los complementos.
    struct Linea {
        qint64 cuenta;
        bool alDebe;
        Importe importe, debeEsp;
        const RenglonComplemento* origen;
        QDateTime vencimiento;
    };
    std::vector<Linea> lineas;
    const RenglonComplemento& primero = renglones.front();
    if (H > Importe()) lineas.push_back({contrapartida, true, H, Importe(), &primero, clsContabilidad::SinVencimiento()});
    if (D > Importe()) lineas.push_back({contrapartida, false, D, Importe(), &primero, clsContabilidad::SinVencimiento()});
    for (const auto& x : renglones)
        if (x.complementoHaber > Importe())
            lineas.push_back({x.cuenta, false, x.complementoHaber, Importe::Proporcion(x.haberEsp, x.complementoHaber, x.haber, 2, Importe::Mitades::AlPar), &x, x.vencimiento});
    for (const auto& x : renglones)
        if (x.complementoDebe > Importe())
            lineas.push_back({x.cuenta, true, x.complementoDebe, Importe::Proporcion(x.debeEsp, x.complementoDebe, x.debe, 2, Importe::Mitades::AlPar), &x,
                              clsContabilidad::SinVencimiento()});
    clsContabilidad conta;
    for (size_t i = 0; i < lineas.size(); ++i) {
        Linea& l = lineas[i];
        QString concepto = l.origen->concepto;
        const int marca = i == 0 ? 1 : (i + 1 == lineas.size() ? 2 : 0);
        conta.GrabarAsientos(QString(), QString(), 0, l.cuenta, l.alDebe, l.importe, concepto, QDateTime(FECHA, QTime(0, 0)), marca, QString(),
                             QString(), l.origen->cliente, NroAsiento, l.origen->nota, l.debeEsp, Importe(), l.vencimiento,
                             clsContabilidad::SinUnidad, 0, Importe(1));
    }

    // La cuenta corriente: un débito de H y un crédito de D.
    const auto ctacte = [&](const RenglonComplemento& x, const Importe& importe, int dh) {
        Ejecutar(QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Gravado, Alicuota, Fvto, Letra, "
                                "Prefijo, Nro, Cotizacion, Detalle, FCarga) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, 1, '', ?)"),
                 {x.cliente, QDateTime(FECHA, QTime(0, 0)), NroAsiento, TipoComp, QVariant::fromValue(importe), dh, QVariant::fromValue(importe),
                  x.fvto, LETRA, SUCURS, NUMERO, QDateTime(FECHA, QTime(0, 0))});
    };
    if (H > Importe()) ctacte(primero, H, 1);
    if (D > Importe()) {
        const RenglonComplemento* conDebe = &primero;
        for (const auto& x : renglones)
            if (x.complementoDebe > Importe()) {
                conDebe = &x;
                break;
            }
        ctacte(*conDebe, D, 0);
    }
    t.Commit();
}

// Las palabras de la caja de comandos: el cambio de par (Herramientas) y el complemento de un
// asiento en la otra base (el ítem de los comprobantes de venta).
ERP_REGISTRAR {
    Palabras::Registrar(QStringLiteral("CAMBIABASE"), QStringLiteral("mnuHerramientas"), {}, [](const Palabras::Respuestas&) {
        if (EligeEmpresaAlEntrar()) throw ErrorErp::Negocio(QStringLiteral("La instalación elige la empresa al entrar: no tiene segunda base"));
        clsFacturador().CambiaBaseDatos();
        Dialogos::Mensaje(QStringLiteral("Trabajando en la base de datos ") + Sistema().strBase.trimmed(), Dialogos::Informacion);
    });
    Palabras::Registrar(QStringLiteral("CONTABILIZAR_SEGUNDA_BASE"), QStringLiteral("mnuIntereses"),
                        {Palabras::Entero(QStringLiteral("Número de asiento")), Palabras::Fecha(QStringLiteral("Fecha del asiento")),
                         Palabras::Entero(QStringLiteral("Tipo de comprobante de la cuenta corriente")), Palabras::Texto(QStringLiteral("Letra")),
                         Palabras::PuntoDeVenta(), Palabras::NumeroComprobante()},
                        [](const Palabras::Respuestas& r) {
                            clsFacturador().CargaContabilidad2(r.Entero(0), r.Fecha(1), r.Entero16(2), r.Texto(3).toUpper(),
                                                               r.Entero16(4), r.EnteroInt(5));
                            Dialogos::Mensaje(QStringLiteral("Proceso Finalizado"), Dialogos::Informacion);
                        });
}
