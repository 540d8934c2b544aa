// clsCajas: la grabación de un comprobante de caja con su asiento, la planilla de bancos, la marca
// de la aplicación de pago y el reparto de costos de fábrica, en una transacción.
#include "treasury/clsCajas.h"
#include "ledger/basCajas.h"
#include "clients/basListaIds.h"
#include "core/base/CursorEspera.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include <QHash>
#include <algorithm>

using namespace basConexiones;

namespace {

// Fecha desde la que se numeran los comprobantes con InstAsientoUnicoCaja (los anteriores vienen
// de la conversión de datos con sus números).
const QDate InicioNumeracionAsientoUnico(2010, 3, 29);

// Texto del comprobante por tipo: "RECIBO 0003-00000045".
QString TextoComprobanteGrabar(int tipo, const QVariant& prefijo, const QVariant& nro) {
    static const char* const nombres[] = {"ORDEN DE PAGO ", "RECIBO ", "MINUTA ", "MINUTA MES "};
    const QString nombre = tipo >= 1 && tipo <= 4 ? QString::fromLatin1(nombres[tipo - 1]) : QString();
    return nombre + basCajas::NumeroComprobante(prefijo, nro);
}

qint64 EnteroGrabar(const QVariant& v) {
    return v.isNull() ? 0 : Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala;
}

QString TextoGrabar(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Un renglón del comprobante como se va a grabar: los valores de sus columnas, por nombre de la
// estructura de MovCajaDetalle.
struct RenglonGrabar {
    std::vector<QVariant> valores;
};

// Las posiciones de las columnas que la grabación lee de un renglón.
struct ColumnasRenglon {
    int nro, cuenta, debe, haber, debeEsp, haberEsp, detalle, fvto, cheque, cliente;
    explicit ColumnasRenglon(const Recordset& rs)
        : nro(rs.Indice(QStringLiteral("Nro"))), cuenta(rs.Indice(QStringLiteral("CuentaContableId"))),
          debe(rs.Indice(QStringLiteral("Debe"))), haber(rs.Indice(QStringLiteral("Haber"))),
          debeEsp(rs.Indice(QStringLiteral("DebeEsp"))), haberEsp(rs.Indice(QStringLiteral("HaberEsp"))),
          detalle(rs.Indice(QStringLiteral("Detalle"))), fvto(rs.Indice(QStringLiteral("Fvto"))),
          cheque(rs.Indice(QStringLiteral("NroCheque"))), cliente(rs.Indice(QStringLiteral("ClienteId"))) {}
};

// La unidad de negocio o el lote de una celda de la grilla de costos: el id entre paréntesis
// ("CAMPO NORTE (12)" da 12).
int IdDeCeldaCosto(const QString& celda, const char* que, qint64 renglon) {
    const qsizetype abre = celda.indexOf(QLatin1Char('('));
    QString t = celda.mid(abre < 0 ? 0 : abre + 1, 100);
    t.remove(QLatin1Char(')'));
    bool ok = false;
    const int id = t.trimmed().toInt(&ok);
    if (!ok)
        throw ErrorErp::Negocio(QStringLiteral("El %1 de costos del renglón %2 no es válido: \"%3\".")
                                    .arg(QString::fromLatin1(que))
                                    .arg(renglon)
                                    .arg(celda));
    return id;
}

// Un número de la grilla del reparto ("1,234.50": sin las comas de miles); vacío = 0.
Importe ImporteRepartoGrabar(const QString& texto) {
    const QString t = QString(texto).remove(QLatin1Char(',')).trimmed();
    if (t.isEmpty()) return Importe();
    bool ok = false;
    const Importe i = Importe::DesdeTexto(t, &ok);
    if (!ok) throw ErrorErp::Negocio(QStringLiteral("El importe del reparto de costos no es válido: \"%1\".").arg(texto));
    return i;
}

// Un código de la grilla del reparto (columnas enteras de AsientosFabrica); vacío = Null.
QVariant CodigoRepartoGrabar(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return QVariant();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok) throw ErrorErp::Negocio(QStringLiteral("El código del reparto de costos no es válido: \"%1\".").arg(texto));
    return n;
}

} // namespace

bool clsCajas::ControlarExtraccion() {
    try {
        if (!Opcion(QStringLiteral("InstLimiteExtraccionEfectivo")) || rs_.IsNothing() || rs_.Eof() || rs_.Bof()) return true;
        const qint64 cliente = EnteroGrabar(rs_.Valor(QStringLiteral("ClienteId")));
        if (cliente == 0) return true;
        Recordset parte = GetRs(QStringLiteral("SELECT Marca1 FROM Clientes WHERE ClienteId = ?"), {cliente});
        const Importe limite = parte.RecordCount() > 0 ? Formato::NumeroInicial(TextoGrabar(parte.Valor(0))) : Importe();
        if (limite <= Importe()) return true;
        // Las órdenes de pago de la parte en el mes del comprobante, hasta su día inclusive.
        const QDate fecha = FechaComprobante();
        Recordset r = GetRs(QStringLiteral("SELECT SUM(Importe) FROM CtaCte WHERE ClienteId = ? AND TipoComprobanteId = 1 "
                                           "AND Fecha >= ? AND Fecha < ?"),
                            {cliente, QDateTime(QDate(fecha.year(), fecha.month(), 1), QTime(0, 0)),
                             QDateTime(fecha.addDays(1), QTime(0, 0))});
        if (r.RecordCount() == 0 || r.Valor(0).isNull()) return true;
        const Importe extraido = Importe::Desde(r.Valor(0));
        if (extraido.EsCero()) return true;
        if (extraido <= limite) {
            Dialogos::Mensaje(QStringLiteral("Al cliente le queda un saldo de extracción por caja de $") + (limite - extraido).Formato(),
                              Dialogos::Informacion);
            return true;
        }
        return Dialogos::Mensaje(QStringLiteral("El cliente ha superado el limite de extracciones de dinero por caja. Continúa?"),
                                 Dialogos::SiNo + Dialogos::Pregunta) == Dialogos::RespSi;
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.ControlarExtraccion"))
}

bool clsCajas::grabar() {
    try {
        if (rs_.IsNothing() || rs_.Eof() || rs_.Bof())
            throw ErrorErp::Negocio(QStringLiteral("No hay un comprobante cargado para grabar."));
        if (rsDetalle_.IsNothing())
            throw ErrorErp(Err::ObjetoNoEstablecido,
                           QStringLiteral("El comprobante no tiene sus renglones cargados (Agregar o FindDetalle)."));
        // Un comprobante grabado no se graba otra vez: volvería a numerarse y su asiento quedaría dos
        // veces. Se cambia anulándolo y cargándolo de nuevo. (Uno cuya grabación deshizo después la
        // transacción de quien llama ya no está: se graba como nuevo.)
        const QVariant grabado = rs_.Valor(QStringLiteral("MovCajaId"));
        if (!grabado.isNull() &&
            GetRs(QStringLiteral("SELECT COUNT(*) FROM MovCaja WHERE MovCajaId = ?"), {grabado}).Valor(0).toLongLong() > 0)
            throw ErrorErp::Negocio(QStringLiteral("El comprobante ya está grabado: para cambiarlo hay que anularlo y cargarlo de nuevo."));

        // 1. El límite de extracción pregunta: solo sin transacción abierta (con una, quien llama ya
        // preguntó antes de abrirla).
        if (!HayTransaccion() && !ControlarExtraccion()) return false;
        if (Opcion(QStringLiteral("InstPcEnMovimiento")))
            EscribirEncabezado(QStringLiteral("PC"), Entorno::NombreEquipo() + QLatin1Char('-') + Formato::Fecha(Entorno::Ahora().date()));
        CursorEspera espera;

        const Importe totalDebe = Importe::Desde(rs_.Valor(QStringLiteral("Debe")));
        const Importe totalHaber = Importe::Desde(rs_.Valor(QStringLiteral("Haber")));
        if (totalHaber != totalDebe)
            throw ErrorErp::Negocio(QStringLiteral("El asiento no balancea"), QStringLiteral("El asiento no balancea"));
        // Un comprobante de caja no tiene totales negativos (se carga del lado que corresponde).
        if (totalDebe < Importe() || totalHaber < Importe())
            throw ErrorErp::Negocio(QStringLiteral("El comprobante no puede tener totales negativos"), QStringLiteral("Debe"));

        // Los renglones a grabar, por su Nro (la fila de la grilla), sin los que no van.
        const ColumnasRenglon col(rsDetalle_);
        std::vector<RenglonGrabar> renglones;
        for (rsDetalle_.MoveFirst(); !rsDetalle_.Eof(); rsDetalle_.MoveNext()) {
            RenglonGrabar r;
            for (int i = 0; i < rsDetalle_.FieldCount(); ++i) r.valores.push_back(rsDetalle_.Valor(i));
            renglones.push_back(std::move(r));
        }
        std::stable_sort(renglones.begin(), renglones.end(), [&col](const RenglonGrabar& a, const RenglonGrabar& b) {
            return EnteroGrabar(a.valores[size_t(col.nro)]) < EnteroGrabar(b.valores[size_t(col.nro)]);
        });
        auto sinCuenta = [&col](const RenglonGrabar& r) { return EnteroGrabar(r.valores[size_t(col.cuenta)]) == 0; };
        auto importeDe = [](const RenglonGrabar& r, int c) { return Importe::Desde(r.valores[size_t(c)]); };
        if (Opcion(QStringLiteral("InstRenglonSinCuenta"))) {
            // Un renglón sin cuenta va a la cuenta fija de la instalación; el último, si no tiene, se quita.
            const QString valor = ValorOpcion(QStringLiteral("InstRenglonSinCuenta")).trimmed();
            const qint64 cuentaFija = valor.isEmpty() ? 4 : valor.toLongLong();
            if (!renglones.empty() && sinCuenta(renglones.back())) renglones.pop_back();
            for (RenglonGrabar& r : renglones)
                if (sinCuenta(r)) r.valores[size_t(col.cuenta)] = cuentaFija;
        } else {
            std::erase_if(renglones, [&](const RenglonGrabar& r) {
                return importeDe(r, col.debe).EsCero() && importeDe(r, col.haber).EsCero();
            });
        }
        // Cada renglón con importe tiene su cuenta (la ventana lo controla antes; acá nada se graba a medias).
        for (const RenglonGrabar& r : renglones)
            if (sinCuenta(r) && !(importeDe(r, col.debe).EsCero() && importeDe(r, col.haber).EsCero()))
                throw ErrorErp::Negocio(QStringLiteral("Error en las imputaciones contables"));

        // El asiento, como lo grabará la contabilidad: cada renglón al Debe por su Debe si no es 0, si
        // no al Haber. Tiene que cuadrar con lo que dicen los totales (un renglón con Debe y Haber a
        // la vez no lo haría y la contabilidad lo cuadraría cambiando un importe).
        const bool conAsiento = !totalDebe.EsCero() || !totalHaber.EsCero();
        std::vector<size_t> asentados;
        if (conAsiento) {
            Importe d, h;
            for (size_t k = 0; k < renglones.size(); ++k) {
                if (sinCuenta(renglones[k])) continue;
                asentados.push_back(k);
                const Importe debe = importeDe(renglones[k], col.debe);
                if (!debe.EsCero()) d += debe;
                else h += importeDe(renglones[k], col.haber);
            }
            if (d != h || asentados.size() < 2)
                throw ErrorErp::Negocio(QStringLiteral("El asiento no balancea"), QStringLiteral("El asiento no balancea"));
        }

        // La sección que numera los asientos vuelve a ser la de antes al terminar (la grabación la
        // cambia por el prefijo del asiento, que no es una sección).
        const clsContabilidad::SeccionAsientos seccionAnterior(Sistema().intSeccion);
        Transaccion t;
        // 5. Los números, leídos en la transacción bajo su candado de escritura.
        const int tipo = int(EnteroGrabar(rs_.Valor(QStringLiteral("TipoComprobanteId"))));
        const QDate fecha = FechaComprobante();
        const bool asientoUnico = Opcion(QStringLiteral("InstAsientoUnicoCaja"));
        const bool devengamiento = contextoGrabacion.seccion.has_value();
        auto formulario = [this] {
            const qint64 nro = GetNroFormulario();
            if (nro > EnteroGrabar(rs_.Valor(QStringLiteral("NroFormulario")))) EscribirEncabezado(QStringLiteral("NroFormulario"), nro);
        };
        if (asientoUnico && fecha < InicioNumeracionAsientoUnico) {
            EscribirEncabezado(QStringLiteral("Prefijo"),
                               devengamiento ? qint64(*contextoGrabacion.seccion) : basCajas::ParametroEntero(QStringLiteral("CajaPrefijo")));
        } else if (blnAplicacion) {
            EscribirEncabezado(QStringLiteral("Prefijo"), basCajas::ParametroEntero(QStringLiteral("CajaPrefijo")));
            GetNro(false, 0);
            if (asientoUnico)
                EscribirEncabezado(QStringLiteral("AsientoId"), basCajas::ParametroObligatorio(QStringLiteral("CajaPrefijoAsiento")));
            else
                GetNroAsiento(false, 0);
            formulario();
            EscribirEncabezado(QStringLiteral("Rendicion"), QVariant());
            Sistema().intSeccion = QString::number(basCajas::ParametroEntero(QStringLiteral("CajaPrefijoAsiento")));
        } else if (devengamiento) {
            const int seccion = *contextoGrabacion.seccion;
            EscribirEncabezado(QStringLiteral("Prefijo"), seccion);
            GetNro(false, seccion);
            GetNroAsiento(false, seccion);
            EscribirEncabezado(QStringLiteral("NroFormulario"), 0);
            EscribirEncabezado(QStringLiteral("Rendicion"), QVariant());
        } else {
            const QString parametro = tipo == 4 ? QStringLiteral("MinutaPrefijoAsiento") : QStringLiteral("CajaPrefijoAsiento");
            EscribirEncabezado(QStringLiteral("Prefijo"), basCajas::ParametroEntero(QStringLiteral("CajaPrefijo")));
            GetNro(false, 0);
            if (asientoUnico)
                EscribirEncabezado(QStringLiteral("AsientoId"), basCajas::ParametroObligatorio(parametro));
            else
                GetNroAsiento(tipo == 4, 0);
            formulario();
            EscribirEncabezado(QStringLiteral("Rendicion"), QVariant());
            Sistema().intSeccion = QString::number(basCajas::ParametroEntero(parametro));
        }

        // 7. Columnas del encabezado de algunas instalaciones.
        if (Opcion(QStringLiteral("InstUsuarioEnMovimiento"))) EscribirEncabezado(QStringLiteral("Usuario"), Sistema().Usuario);
        if (Opcion(QStringLiteral("InstUsuarioRealEnMovimiento")))
            EscribirEncabezado(QStringLiteral("UsuarioId"), Sistema().UsuarioRealId != 0 ? int(Sistema().UsuarioRealId) : int(Sistema().UsuarioId));

        // 8, 9. El encabezado; su id es la identidad que le dio la base.
        Recordset cab = GetRsT(QStringLiteral("SELECT * FROM MovCaja WHERE 1 = 0"));
        cab.AddNew();
        for (int i = 0; i < rs_.FieldCount(); ++i) {
            if (rs_.Info(i).Identidad) continue;
            const QVariant v = rs_.Valor(i);
            if (!v.isNull()) cab.Fields(rs_.Info(i).Name) = v;
        }
        cab.UpdateBatch();
        const QVariant movCajaId = cab.Valor(QStringLiteral("MovCajaId"));

        // 10. Los renglones, con el id del encabezado.
        Recordset lin = GetRsT(QStringLiteral("SELECT * FROM MovCajaDetalle WHERE 1 = 0"));
        std::vector<Recordset::Marcador> filas;
        for (const RenglonGrabar& r : renglones) {
            lin.AddNew();
            for (int i = 0; i < rsDetalle_.FieldCount(); ++i) {
                const InfoCampo& info = rsDetalle_.Info(i);
                if (info.Identidad || r.valores[size_t(i)].isNull()) continue;
                lin.Fields(info.Name) = r.valores[size_t(i)];
            }
            lin.Fields(QStringLiteral("MovCajaId")) = movCajaId;
            filas.push_back(lin.Bookmark());
        }

        // 11. La aplicación de pago que el comprobante salda queda tomada.
        const qint64 aplicacion = EnteroGrabar(rs_.Valor(QStringLiteral("AplicacionPagoId")));
        if (aplicacion != 0) Ejecutar(QStringLiteral("UPDATE AplicacionesPago SET Tomado = 1 WHERE AplicacionPagoId = ?"), {aplicacion});

        // 12. El asiento.
        const QString comprobante = TextoComprobanteGrabar(tipo, rs_.Valor(QStringLiteral("Prefijo")), rs_.Valor(QStringLiteral("Nro")));
        qint64 nroAsiento = EnteroGrabar(rs_.Valor(QStringLiteral("AsientoId")));
        QHash<qint64, QVariant> asientoDeRenglon;   // Nro del renglón -> AsientoId de su renglón del asiento
        if (conAsiento) {
            clsContabilidad conta;
            conta.NoFechaIva = NoFechaIva;
            NoFechaIva = false;
            const QDateTime fechaAsiento = rs_.Valor(QStringLiteral("Fecha")).toDateTime();
            const qint64 clienteEncabezado = EnteroGrabar(rs_.Valor(QStringLiteral("ClienteId")));
            const QString nota = TextoGrabar(rs_.Valor(QStringLiteral("Nota")));
            const Importe cotizacion = Importe::Desde(rs_.Valor(QStringLiteral("Cotizacion")));
            const bool costos = basCajas::ParametroEntero(QStringLiteral("ContabilidadCostos")) == 1 ||
                                Opcion(QStringLiteral("InstContabilidadCostos"));
            for (size_t k = 0; k < asentados.size(); ++k) {
                const RenglonGrabar& r = renglones[asentados[k]];
                const auto v = [&r](int c) { return r.valores[size_t(c)]; };
                qint64 cuenta = EnteroGrabar(v(col.cuenta));
                const Importe debe = Importe::Desde(v(col.debe));
                const bool alDebe = !debe.EsCero();
                QString concepto = comprobante + QLatin1Char('-') + TextoGrabar(v(col.detalle)).trimmed();
                const qint64 clienteRenglon = EnteroGrabar(v(col.cliente));
                const QDateTime fvto = v(col.fvto).toDateTime();
                const bool conVencimiento = fvto.isValid() && TextoGrabar(v(col.cheque)).trimmed().isEmpty();
                int unidad = clsContabilidad::SinUnidad, lote = clsContabilidad::SinUnidad;
                const qint64 nro = EnteroGrabar(v(col.nro));
                if (costos && contextoGrabacion.costos.contains(nro) && !contextoGrabacion.costos[nro].unidad.trimmed().isEmpty()) {
                    const CostoRenglon& c = contextoGrabacion.costos[nro];
                    unidad = IdDeCeldaCosto(c.unidad, "unidad de negocio", nro);
                    lote = IdDeCeldaCosto(c.lote, "lote", nro);
                }
                const int marca = k == 0 ? 1 : (k + 1 == asentados.size() ? 2 : 0);
                nroAsiento = conta.GrabarAsientos(QString(), QString(), 0, cuenta, alDebe, alDebe ? debe : Importe::Desde(v(col.haber)),
                                                  concepto, fechaAsiento, marca, QString(), QString(),
                                                  clienteRenglon != 0 ? clienteRenglon : clienteEncabezado, nroAsiento, nota,
                                                  Importe::Desde(v(col.debeEsp)), Importe::Desde(v(col.haberEsp)),
                                                  conVencimiento ? fvto : clsContabilidad::SinVencimiento(), unidad, lote, cotizacion);
            }
            // Cada renglón lleva el AsientoId de su renglón del asiento (en el mismo orden).
            Recordset asiento = conta.getAsiento();
            for (size_t k = 0; k < asentados.size() && !asiento.Eof(); ++k, asiento.MoveNext()) {
                lin.SetBookmark(filas[asentados[k]]);
                lin.Fields(QStringLiteral("AsientoId")) = asiento.Valor(QStringLiteral("AsientoId"));
                asientoDeRenglon.insert(EnteroGrabar(renglones[asentados[k]].valores[size_t(col.nro)]),
                                        asiento.Valor(QStringLiteral("AsientoId")));
            }

            // La planilla de bancos: un renglón por renglón de una cuenta de banco.
            QList<qint64> cuentas;
            for (size_t k : asentados) cuentas << EnteroGrabar(renglones[k].valores[size_t(col.cuenta)]);
            const basListaIds::Condicion enCuentas = basListaIds::En(QStringLiteral("CuentaContableId"), cuentas);
            Recordset bancos = GetRsT(QStringLiteral("SELECT CuentaContableId, ImpCaja, Nombre FROM PlanCuentas WHERE TrabajaCon = ? AND ") +
                                          enCuentas.sql,
                                      QVariantList{QStringLiteral("BCO")} + enCuentas.valores);
            if (bancos.RecordCount() > 0) {
                QHash<qint64, std::pair<QVariant, QVariant>> banco;
                for (; !bancos.Eof(); bancos.MoveNext())
                    banco.insert(EnteroGrabar(bancos.Valor(0)), {bancos.Valor(1), bancos.Valor(2)});
                QString parte;
                if (clienteEncabezado != 0) {
                    Recordset c = GetRsT(QStringLiteral("SELECT NroCtaCte, Nombre FROM Clientes WHERE ClienteId = ?"), {clienteEncabezado});
                    if (c.RecordCount() > 0)
                        parte = QString::number(EnteroGrabar(c.Valor(0))) + QLatin1Char('-') + TextoGrabar(c.Valor(1));
                }
                Recordset planilla = GetRsT(QStringLiteral("SELECT * FROM PlanillaBanco WHERE 1 = 0"));
                auto poner = [&planilla](const char* columna, const QVariant& valor) {
                    Campo c = planilla.Fields(QString::fromLatin1(columna));
                    basFunciones::EscribirCortando(c, valor);
                };
                for (size_t k : asentados) {
                    const RenglonGrabar& r = renglones[k];
                    const auto v = [&r](int c) { return r.valores[size_t(c)]; };
                    const auto it = banco.constFind(EnteroGrabar(v(col.cuenta)));
                    if (it == banco.constEnd()) continue;
                    planilla.AddNew();
                    // La imputación de caja, escrita como número ("0002" queda "2").
                    const QString impCaja = TextoGrabar(it->first).trimmed();
                    if (!impCaja.isEmpty()) poner("ImpCaja", QString::number(impCaja.toLongLong()));
                    poner("Banco", TextoGrabar(it->second));
                    poner("Fecha", fechaAsiento);
                    const QDateTime fvto = v(col.fvto).toDateTime();
                    poner("Fvto", fvto.isValid() ? fvto : fechaAsiento);
                    poner("Comprobante", comprobante);
                    poner("Cliente", parte);
                    poner("Nota", nota);
                    poner("NroCheque", TextoGrabar(v(col.cheque)));
                    poner("Debe", QVariant::fromValue(Importe::Desde(v(col.debe))));
                    poner("Haber", QVariant::fromValue(Importe::Desde(v(col.haber))));
                }
                planilla.UpdateBatch();
            }
        }

        // 13. El número del asiento en el encabezado (el que se numeró) y los renglones.
        if (!lin.IsNothing() && lin.RecordCount() > 0) lin.UpdateBatch();
        if (EnteroGrabar(cab.Valor(QStringLiteral("AsientoId"))) != nroAsiento) {
            cab.Fields(QStringLiteral("AsientoId")) = nroAsiento;
            cab.UpdateBatch();
        }

        // 14. El reparto de costos de fábrica (una cobranza no lo tiene).
        if (Opcion(QStringLiteral("InstAsientosFabrica")) && !blnAplicacion && !contextoGrabacion.fabrica.empty()) {
            Recordset fab = GetRsT(QStringLiteral("SELECT * FROM AsientosFabrica WHERE 1 = 0"));
            for (const FilaSufijos& f : contextoGrabacion.fabrica) {
                const QVariant asientoId = asientoDeRenglon.value(f.renglon);
                if (asientoId.isNull())
                    throw ErrorErp::Negocio(QStringLiteral("El reparto de costos es del renglón %1, que el comprobante no tiene en su asiento.")
                                                .arg(f.renglon));
                fab.AddNew();
                fab("AsientoId") = asientoId;
                fab("NroAsiento") = nroAsiento;   // el número que el comprobante recibió al grabarse
                fab("CuentaContableid") = f.cuentaContableId;
                fab("SufijoIngEgr1Id") = f.unidadId;
                fab("Codigo1") = CodigoRepartoGrabar(f.unidad);
                fab("SufijoIngEgr2Id") = f.productoId;
                fab("Codigo2") = CodigoRepartoGrabar(f.producto);
                for (int i = 0; i < 4; ++i) {
                    fab(QStringLiteral("Sufijo%1Id").arg(i + 1)) = f.clasificadorId[i];
                    fab(QStringLiteral("Codigo%1").arg(i + 3)) = CodigoRepartoGrabar(f.clasificador[i]);
                }
                fab("Debe") = QVariant::fromValue(ImporteRepartoGrabar(f.debe));
                fab("Haber") = QVariant::fromValue(ImporteRepartoGrabar(f.haber));
            }
            fab.UpdateBatch();
        }

        t.Commit();
        // El objeto queda con lo grabado, para la cuenta corriente y la impresión.
        rs_ = cab;
        rsDetalle_ = lin;
        if (rsDetalle_.RecordCount() > 0) rsDetalle_.MoveFirst();
        RecordarClave();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.Grabar"))
}
