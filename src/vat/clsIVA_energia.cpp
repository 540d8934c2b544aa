// La importación de la facturación de energía: una rendición del servicio eléctrico (tres archivos de
// ancho fijo) entra al libro de IVA, un renglón de ventas por comprobante (tipos 800 y 801), y a la
// contabilidad, un asiento de la sección 91 que acredita los conceptos facturados contra una sola
// cuenta al Debe. Las cuentas y conceptos del asiento son la tabla EnergiaAsiento.
//
// Los tres archivos se leen de a una línea y se revisan antes de escribir: una línea corta, un número
// o una fecha que no se leen, un archivo que falta, está vacío o es más grande de lo que el programa
// toma de una importación detienen la importación con un mensaje que nombra el archivo, la línea y el
// campo, y no se graba nada. Las filas de IVA y el asiento se graban juntos en una transacción, y cada
// fila ya lleva el número del asiento.
#include "clients/FrmImportarPadron.h"
#include "clients/basPadron.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/LectorRenglones.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/ayudas/Progreso.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "ledger/basLibros.h"
#include "ledger/clsContabilidad.h"
#include "platform/CodigoPagina.h"
#include "vat/clsIVA.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <map>

using basConexiones::GetRs;
using basConexiones::GetRsT;

namespace {

const QString ArchivoCabeceraEnergia = QStringLiteral("livacabecera.Txt");
const QString ArchivoDetalleEnergia = QStringLiteral("livadetalle.Txt");
const QString ArchivoAlicuotasEnergia = QStringLiteral("alicuotasxitem.Txt");
const QString OrigenEnergia = QStringLiteral("clsIVA.ImportarFacturacionEnergia");

/// Un archivo de la rendición leído entero: sus líneas no vacías con su número de línea.
struct ArchivoEnergia {
    QString nombre;
    QList<std::pair<int, QString>> lineas;
};

ArchivoEnergia LeerArchivoEnergia(const QString& carpeta, const QString& nombre) {
    QString ruta = carpeta;
    if (!ruta.isEmpty() && !ruta.endsWith(QLatin1Char('/')) && !ruta.endsWith(QLatin1Char('\\'))) ruta += QLatin1Char('/');
    ruta += nombre;
    const QString archivo = QDir::fromNativeSeparators(ruta);
    if (!QFile::exists(archivo)) throw ErrorErp::Negocio(QStringLiteral("No se encuentra el archivo %1").arg(nombre));
    // De a una línea (LectorRenglones): el archivo nunca está entero en memoria.
    LectorRenglones l;
    if (!l.Abrir(archivo)) throw ErrorErp::Negocio(QStringLiteral("No se puede leer el archivo %1").arg(nombre));
    ArchivoEnergia a{nombre, {}};
    QByteArray b;
    while (l.Siguiente(b)) {
        if (b.trimmed().isEmpty()) continue;
        a.lineas.append({int(l.Numero()), CodigoPagina::Decodificar(b, 1252)});
    }
    if (a.lineas.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("Archivo %1: el archivo está vacío").arg(nombre));
    return a;
}

/// Los campos de una línea por posición (desde 1); cada falla nombra el archivo, la línea y el campo.
class LineaEnergia {
public:
    LineaEnergia(const ArchivoEnergia& a, int indice, int largoMinimo) : archivo_(a.nombre), nro_(a.lineas[indice].first),
                                                                          texto_(a.lineas[indice].second) {
        if (texto_.size() < largoMinimo) throw Falla(QStringLiteral("línea incompleta"));
    }
    QString Texto(int pos, int ancho) const { return texto_.mid(pos - 1, ancho); }
    Importe Monto(int pos, int ancho, const QString& campo, bool femenino = false) const {
        static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
        const QString t = Texto(pos, ancho).trimmed();
        bool ok = numero.match(t).hasMatch();
        const Importe v = ok ? Importe::DesdeTexto(t, &ok) : Importe();
        if (!ok) throw Falla(campo + (femenino ? QStringLiteral(" inválida") : QStringLiteral(" inválido")));
        return v;
    }
    qint64 Entero(int pos, int ancho, const QString& campo) const {
        const Importe v = Monto(pos, ancho, campo);
        if (v != v.Redondear(0)) throw Falla(campo + QStringLiteral(" inválido"));
        return v.Diezmilesimos() / Importe::Escala;
    }
    QDate Fecha(int pos, int ancho, const QString& campo) const {
        static const QRegularExpression forma(QStringLiteral("^[0-9]{2}/[0-9]{2}/[0-9]{4}$"));
        const QString t = Texto(pos, ancho).trimmed();
        const QDate d = forma.match(t).hasMatch() ? QDate::fromString(t, Formato::FechaCorta) : QDate();
        if (!d.isValid()) throw Falla(campo + QStringLiteral(" inválida"));
        return d;
    }
    ErrorErp Falla(const QString& que) const {
        return ErrorErp::Negocio(QStringLiteral("Archivo %1, línea %2: %3").arg(archivo_).arg(nro_).arg(que));
    }

private:
    QString archivo_;
    int nro_;
    QString texto_;
};

struct CabeceraEnergia {
    qint64 cliente = 0;
    QDate fecha;
    QString letra;
    qint64 prefijo = 0, nro = 0;
    Importe iva1, iva2, iva3, gravado, nogravado, total;
};

struct RenglonEnergia {   // detalle o alícuota por ítem
    qint64 nro = 0;
    QString concepto;
    Importe importe1, importe2, alicuota;
};

QList<CabeceraEnergia> CabecerasEnergia(const ArchivoEnergia& a) {
    QList<CabeceraEnergia> r;
    for (int i = 0; i < a.lineas.size(); ++i) {
        const LineaEnergia l(a, i, 160);
        CabeceraEnergia c;
        c.cliente = l.Entero(1, 10, QStringLiteral("cliente"));
        c.fecha = l.Fecha(23, 10, QStringLiteral("fecha"));
        c.letra = l.Texto(33, 1).trimmed();
        c.prefijo = l.Entero(34, 4, QStringLiteral("prefijo"));
        c.nro = l.Entero(38, 8, QStringLiteral("número"));
        c.iva1 = l.Monto(85, 10, QStringLiteral("iva1"));
        c.iva2 = l.Monto(95, 11, QStringLiteral("iva2"));
        c.iva3 = l.Monto(106, 11, QStringLiteral("iva3"));
        c.gravado = l.Monto(117, 12, QStringLiteral("gravado"));
        c.nogravado = l.Monto(129, 16, QStringLiteral("nogravado"));
        c.total = l.Monto(145, 16, QStringLiteral("total"));
        if (c.gravado == Importe() && (c.iva1 != Importe() || c.iva2 != Importe() || c.iva3 != Importe()))
            throw l.Falla(QStringLiteral("IVA sin gravado"));
        r.append(c);
    }
    return r;
}

QList<RenglonEnergia> RenglonesEnergia(const ArchivoEnergia& a, bool conAlicuota) {
    QList<RenglonEnergia> r;
    for (int i = 0; i < a.lineas.size(); ++i) {
        const LineaEnergia l(a, i, conAlicuota ? 58 : 51);
        RenglonEnergia d;
        const bool nc = l.Texto(1, 2) == QLatin1String("NC");
        l.Entero(4, 4, QStringLiteral("prefijo"));
        d.nro = l.Entero(8, 8, QStringLiteral("número"));
        d.concepto = l.Texto(16, 15).trimmed();
        d.importe1 = l.Monto(32, 10, QStringLiteral("importe1"));
        d.importe2 = l.Monto(42, 10, QStringLiteral("importe2"));
        if (conAlicuota) d.alicuota = l.Monto(51, 8, QStringLiteral("alícuota"), true);
        if (nc) {
            d.importe1 = -d.importe1;
            d.importe2 = -d.importe2;
        }
        r.append(d);
    }
    return r;
}

/// La alícuota de la fila: la del primer IVA que no es 0 sobre el gravado, 21 o 27; si no, 0.
int AlicuotaEnergia(const CabeceraEnergia& c) {
    for (const Importe& iva : {c.iva1, c.iva2, c.iva3}) {
        if (iva == Importe()) continue;
        const Importe cociente = iva.Dividir(c.gravado, 2);
        if (cociente == Importe::DesdeTexto(QStringLiteral("0.21"))) return 21;
        if (cociente == Importe::DesdeTexto(QStringLiteral("0.27"))) return 27;
        return 0;
    }
    return 0;
}

/// Un renglón del asiento de la rendición y lo que acumula.
struct RenglonAsientoEnergia {
    qint64 cuenta = 0;
    bool debe = false;
    Importe importe;
};

} // namespace

void clsIVA::ImportarFacturacionEnergia(const QString& strPath, const QDate& DteFecha, const std::function<void(int)>& PB,
                                        const std::function<void()>& AntesDeConfirmar) {
    const auto avance = [&](int v) { if (PB) PB(v); };
    try {
        // Todo se lee y se revisa antes de escribir.
        const QList<CabeceraEnergia> cabeceras = CabecerasEnergia(LeerArchivoEnergia(strPath, ArchivoCabeceraEnergia));

        // Rendición repetida: la prueba mira el último comprobante del archivo.
        const CabeceraEnergia& ultima = cabeceras.last();
        Recordset dup = GetRs(QStringLiteral("SELECT IvaId FROM IVA WHERE Letra = ? AND Nro = ? AND Fecha >= ? AND Fecha < ? AND Total = ?"),
                              {ultima.letra, ultima.nro, ultima.fecha, ultima.fecha.addDays(1), QVariant::fromValue(ultima.total)});
        if (!dup.Eof()) {
            Dialogos::Mensaje(QStringLiteral("Rendición ya incorporada, verifique el archivo"), Dialogos::Informacion);
            return;
        }
        avance(20);
        const QList<RenglonEnergia> detalle = RenglonesEnergia(LeerArchivoEnergia(strPath, ArchivoDetalleEnergia), false);
        avance(30);
        const QList<RenglonEnergia> items = RenglonesEnergia(LeerArchivoEnergia(strPath, ArchivoAlicuotasEnergia), true);
        avance(40);

        // Los renglones del asiento y qué concepto suma a cuál (tabla EnergiaAsiento).
        std::map<int, RenglonAsientoEnergia> asiento;
        QHash<QString, int> porDetalle, porNeto, porReemplazo;
        int renglonIva = 0;
        Recordset ref = GetRs(QStringLiteral("SELECT Renglon, CuentaContableId, Origen, Concepto FROM EnergiaAsiento ORDER BY Renglon, EnergiaAsientoId"));
        for (; !ref.Eof(); ref.MoveNext()) {
            const int renglon = ref.Valor(0).toInt();
            const QString origen = ref.Valor(2).toString().trimmed().toUpper();
            const QString concepto = ref.Valor(3).toString().trimmed();
            RenglonAsientoEnergia& r = asiento[renglon];
            r.cuenta = ref.Valor(1).toLongLong();
            if (origen == QLatin1String("DEBE")) r.debe = true;
            else if (origen == QLatin1String("IVA")) renglonIva = renglon;
            else if (origen == QLatin1String("DETALLE")) porDetalle.insert(concepto, renglon);
            else if (origen == QLatin1String("NETO")) porNeto.insert(concepto, renglon);
            else if (origen == QLatin1String("REEMPLAZO")) porReemplazo.insert(concepto, renglon);
        }
        if (asiento.empty() || renglonIva == 0 || !std::any_of(asiento.begin(), asiento.end(), [](const auto& r) { return r.second.debe; }))
            throw ErrorErp::Negocio(QStringLiteral("Falta la tabla del asiento de la facturación de energía (EnergiaAsiento)"));

        const Importe trece5 = Importe::DesdeTexto(QStringLiteral("13.5"));
        const qint64 cuentaVentas = basLibros::NumeroParametro(QStringLiteral("VentasCtaContableIVAInsc"));

        basConexiones::Transaccion t;
        struct FilaNueva { const CabeceraEnergia* c; QVariant cliente; int alicuota; };
        QList<FilaNueva> filas;
        for (const CabeceraEnergia& c : cabeceras) {
            Recordset cli = GetRsT(QStringLiteral("SELECT ClienteId FROM Clientes WHERE NroCtaCte = ?"), {c.cliente});
            filas.append({&c, cli.Eof() ? QVariant() : cli.Valor(0), AlicuotaEnergia(c)});
            for (const RenglonEnergia& d : detalle) {
                if (d.nro != c.nro) continue;
                Importe monto = d.importe2;
                const bool reemplazo = porReemplazo.contains(d.concepto);
                for (const RenglonEnergia& it : items) {
                    if (it.nro != d.nro || it.concepto != d.concepto) continue;
                    if (it.alicuota != trece5) {
                        if (reemplazo) monto = it.importe1;
                        else if (porNeto.contains(d.concepto)) asiento[porNeto.value(d.concepto)].importe += it.importe1;
                    }
                    asiento[renglonIva].importe += it.importe2;
                }
                if (reemplazo) asiento[porReemplazo.value(d.concepto)].importe += monto;
                else if (porDetalle.contains(d.concepto)) asiento[porDetalle.value(d.concepto)].importe += monto;
            }
        }

        // El asiento: el primer renglón numera (sección 91), el último (la contrapartida) lo cierra.
        Importe suma;
        for (const auto& [n, r] : asiento)
            if (!r.debe) suma += r.importe;
        const clsContabilidad::SeccionAsientos seccion(QStringLiteral("91"));
        clsContabilidad conta;
        const QDateTime fecha(DteFecha, QTime(0, 0));
        qint64 nroAsiento = 0;
        int orden = 0;
        for (auto& [n, r] : asiento) {
            ++orden;
            const int marca = orden == 1 ? 1 : (orden == int(asiento.size()) ? 2 : 0);
            QString concepto = QStringLiteral("FACTURACION ENERGIA ") + Formato::Fecha(DteFecha);
            qint64 cuenta = r.cuenta;
            nroAsiento = conta.GrabarAsientos(QString(), QString(), 0, cuenta, r.debe, r.debe ? suma : r.importe, concepto, fecha, marca,
                                              QString(), QString(), 0, marca == 1 ? 0 : nroAsiento, QString(), Importe(), Importe(),
                                              clsContabilidad::SinVencimiento(), clsContabilidad::SinUnidad, 0, Importe());
        }

        // Las filas de IVA de esta rendición, ya con su asiento.
        for (const FilaNueva& f : filas) {
            const CabeceraEnergia& c = *f.c;
            basConexiones::Ejecutar(
                QStringLiteral("INSERT INTO IVA (CuentaContableId, ClienteId, Nombre, Fecha, DDJJ, TipoComprobanteId, Letra, Prefijo, Nro, "
                               "Gravado, NoGravado, Total, IVAInsc, IVAInscPje, FCarga, NroAsiento) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {cuentaVentas == 0 ? QVariant() : QVariant(cuentaVentas), f.cliente,
                 f.cliente.isNull() ? QVariant(QStringLiteral("CONSUMIDOR FINAL")) : QVariant(), c.fecha, c.fecha,
                 c.letra == QLatin1String("A") ? 800 : 801, c.letra, c.prefijo, c.nro, QVariant::fromValue(c.gravado),
                 QVariant::fromValue(c.nogravado), QVariant::fromValue(c.total), QVariant::fromValue(c.iva1 + c.iva2 + c.iva3), f.alicuota,
                 fecha, nroAsiento});
        }
        if (AntesDeConfirmar) AntesDeConfirmar();
        t.Commit();
        avance(100);
        Dialogos::Mensaje(QStringLiteral("Proceso realizado"), Dialogos::Informacion);
    }
    ERP_RELANZAR(OrigenEnergia)
}

ERP_REGISTRAR {
    // La ventana de importación del padrón con el título de la facturación de energía: se abre por
    // su nombre desde la caja de comandos de las herramientas, con los derechos de esa ventana.
    basPadron::RegistrarHerramienta(QStringLiteral("FrmImportarFacturacion"), false, []() -> QWidget* {
        auto* f = new FrmImportarPadron();
        f->setObjectName(QStringLiteral("FrmImportarFacturacion"));   // no es la del padrón si las dos están abiertas
        f->setWindowTitle(FrmImportarPadron::TituloFacturacion);
        return f;
    });
    // "Importar facturación" del padrón: la carpeta y la fecha elegidas, con la ventana de progreso
    // para cancelar antes de confirmar.
    FrmImportarPadron::SetImportarFacturacion([](const QString& carpeta, const QDate& fecha, const std::function<void(int)>& avance) {
        try {
            // Graba comprobantes de IVA y su asiento: lo pide el derecho de la carga de IVA del
            // usuario que ingresó ahora.
            basUsuarios::ExigirDerecho(QStringLiteral("importar la facturación"), QStringLiteral("mnuCargaIVA"));
            Progreso::Correr(FrmImportarPadron::TituloFacturacion, [&](Progreso& p) {
                p.Total(100);
                clsIVA iva;
                int hecho = 0;
                iva.ImportarFacturacionEnergia(
                    carpeta, fecha,
                    [&](int v) {
                        if (avance) avance(v);
                        if (v < 100) p.Avanzar(v - hecho);   // después de confirmar ya no se cancela
                        hecho = v;
                    },
                    [&] { p.Verificar(); });
            });
        }
        ERP_MANEJAR(QStringLiteral("FrmImportarPadron.Importar"))
    });
}
