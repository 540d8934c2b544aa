// clsCajas: la incorporación de los sueldos. La lista MOVIMIEN (la llena el sistema de sueldos)
// trae un renglón por empleado: su número de cuenta (COMPROB), el concepto (cuenta, el número que
// forman las dos últimas cifras del código de detalle) y el importe. Cada renglón es una orden de pago del empleado
// pagada desde una cuenta, con sus dos renglones del asiento, sus dos renglones de caja y su débito
// abierto en la cuenta corriente; todas las órdenes de una corrida forman un solo asiento y se
// graban juntas o ninguna. Los renglones importados salen de MOVIMIEN en la misma transacción, así
// una segunda corrida no repite ninguna orden.
#include "treasury/clsCajas.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "ledger/basCajas.h"
#include <QHash>

using basConexiones::GetRs;
using basConexiones::GetRsT;

namespace {

struct EmpleadoSueldos {
    qint64 clienteId = 0, cuenta = 0;
    QVariant codigo;
};

// Los empleados de los números de cuenta dados: número -> parte, cuenta de su categoría y su código.
QHash<qint64, EmpleadoSueldos> EmpleadosSueldos(const QList<qint64>& numeros) {
    QHash<qint64, EmpleadoSueldos> r;
    constexpr int Tanda = 500;
    for (int desde = 0; desde < numeros.size(); desde += Tanda) {
        const QList<qint64> tanda = numeros.mid(desde, Tanda);
        QStringList marcas;
        basConexiones::Valores valores;
        for (qint64 n : tanda) marcas << QStringLiteral("?"), valores << n;
        Recordset rs = GetRs(QStringLiteral("SELECT Clientes.NroCtaCte, Clientes.ClienteId, PlanCuentas.CuentaContableId, PlanCuentas.Codigo "
                                            "FROM Clientes INNER JOIN Categorias ON Clientes.CategoriaId = Categorias.CategoriaId "
                                            "INNER JOIN PlanCuentas ON Categorias.CuentaContableId = PlanCuentas.CuentaContableId "
                                            "WHERE Clientes.NroCtaCte IN (%1) ORDER BY Clientes.ClienteId")
                                 .arg(marcas.join(QLatin1Char(','))),
                             valores);
        for (; !rs.Eof(); rs.MoveNext()) {
            const qint64 nro = rs.Valor(0).toLongLong();
            if (!r.contains(nro)) r.insert(nro, {rs.Valor(1).toLongLong(), rs.Valor(2).toLongLong(), rs.Valor(3)});
        }
    }
    return r;
}

// Un número entero sin signo escrito solo con cifras; -1 si el texto no lo es.
qint64 CifrasSueldos(const QString& texto) {
    if (texto.isEmpty() || texto.size() > 18) return -1;
    for (QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    return texto.toLongLong();
}

// Los conceptos por el valor de las dos últimas cifras de su código ("0105" -> 5): valor ->
// CodigoDetalleId (el primero). El concepto de la lista se compara como número con ese valor, así
// "5" y "05" dan con "0105" y "105" no da con ninguno.
QHash<qint64, qint64> ConceptosSueldos() {
    QHash<qint64, qint64> r;
    for (Recordset rs = GetRs(QStringLiteral("SELECT CodigoDetalleId, Codigo FROM CodigosDetalle ORDER BY CodigoDetalleId")); !rs.Eof(); rs.MoveNext()) {
        const qint64 clave = CifrasSueldos(rs.Valor(1).toString().trimmed().right(2));
        if (clave >= 0 && !r.contains(clave)) r.insert(clave, rs.Valor(0).toLongLong());
    }
    return r;
}

} // namespace

std::vector<qint64> clsCajas::IncorporaSueldos(qint64 strctaid, Progreso* progreso, bool imprimir) {
    std::vector<qint64> ordenes;
    try {
        Recordset cta = GetRs(QStringLiteral("SELECT Codigo FROM PlanCuentas WHERE CuentaContableId = ?"), {strctaid});
        if (cta.Eof()) throw ErrorErp::Negocio(QStringLiteral("La cuenta de pago %1 no existe").arg(strctaid));
        const QVariant codigoPago = cta.Valor(0);
        {
            basConexiones::Transaccion tr;
            // La lista y los números se leen en la transacción, con su candado de escritura.
            Recordset lista = GetRs(QStringLiteral("SELECT COMPROB, cuenta, IMPORTE FROM MOVIMIEN WHERE IMPORTE <> 0"));
            if (lista.Eof()) throw ErrorErp::Negocio(QStringLiteral("No hay sueldos para incorporar"));
            if (progreso) progreso->Total(int(lista.RecordCount()));
            QList<qint64> numeros;
            for (; !lista.Eof(); lista.MoveNext())
                numeros << Formato::NumeroInicial(lista.Valor(0).toString()).Diezmilesimos() / 10000;
            const QHash<qint64, EmpleadoSueldos> empleados = EmpleadosSueldos(numeros);
            const QHash<qint64, qint64> conceptos = ConceptosSueldos();

            Agregar();
            qint64 formulario = GetNroFormulario();
            qint64 nro = GetNro(false, 0);
            const qint64 asiento = GetNroAsiento(false, 0);
            const qint64 prefijo = basCajas::ParametroEntero(QStringLiteral("CajaPrefijo"));
            const QDateTime hoy(Entorno::Ahora().date(), QTime(0, 0));

            Recordset mc = GetRsT(QStringLiteral("SELECT * FROM MovCaja WHERE 1 = 0"));
            Recordset det = GetRsT(QStringLiteral("SELECT * FROM MovCajaDetalle WHERE 1 = 0"));
            Recordset asi = GetRsT(QStringLiteral("SELECT * FROM Asientos WHERE 1 = 0"));
            Recordset cc = GetRsT(QStringLiteral("SELECT * FROM CtaCte WHERE 1 = 0"));
            struct Orden {
                EmpleadoSueldos empleado;
                qint64 concepto, nro;
                Importe importe;
            };
            std::vector<Orden> filas;
            int renglon = 0;
            for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext()) {
                ++renglon;
                const QString comprob = lista.Valor(0).toString().trimmed(), cuenta = lista.Valor(1).toString().trimmed();
                const auto e = empleados.constFind(numeros.at(renglon - 1));
                if (e == empleados.cend())
                    throw ErrorErp::Negocio(QStringLiteral("Sueldos, renglón %1: no hay una parte con la cuenta \"%2\" (o su categoría no tiene cuenta). "
                                                           "No se incorporó ningún sueldo.")
                                                .arg(renglon)
                                                .arg(comprob));
                const auto c = conceptos.constFind(CifrasSueldos(cuenta));
                if (c == conceptos.cend())
                    throw ErrorErp::Negocio(QStringLiteral("Sueldos, renglón %1 (cuenta %2): no hay un código de detalle terminado en \"%3\". "
                                                           "No se incorporó ningún sueldo.")
                                                .arg(renglon)
                                                .arg(comprob, cuenta));
                const Importe importe = Importe::Desde(lista.Valor(2));
                filas.push_back({*e, *c, nro, importe});
                mc.AddNew();
                mc.Fields(QStringLiteral("ClienteId")) = e->clienteId;
                mc.Fields(QStringLiteral("TipoComprobanteId")) = 1;
                mc.Fields(QStringLiteral("Fecha")) = hoy;
                mc.Fields(QStringLiteral("Fvto")) = hoy;
                mc.Fields(QStringLiteral("CuentaContableId")) = e->cuenta;
                mc.Fields(QStringLiteral("Prefijo")) = prefijo;
                mc.Fields(QStringLiteral("Nro")) = nro;
                mc.Fields(QStringLiteral("NroFormulario")) = formulario;
                mc.Fields(QStringLiteral("AsientoId")) = asiento;
                mc.Fields(QStringLiteral("Debe")) = QVariant::fromValue(importe);
                mc.Fields(QStringLiteral("Haber")) = QVariant::fromValue(importe);
                // Los dos renglones del asiento: el empleado al Debe, la cuenta de pago al Haber.
                const QString concepto = QStringLiteral("ORDEN DE PAGO N") + basCajas::NumeroComprobante(prefijo, nro);
                for (int lado = 0; lado < 2; ++lado) {
                    asi.AddNew();
                    asi.Fields(QStringLiteral("CuentaContableId")) = lado == 0 ? e->cuenta : strctaid;
                    asi.Fields(QStringLiteral("Codigo")) = lado == 0 ? e->codigo : codigoPago;
                    asi.Fields(QStringLiteral("Concepto")) = concepto;
                    asi.Fields(QStringLiteral("Debe")) = QVariant::fromValue(lado == 0 ? importe : Importe());
                    asi.Fields(QStringLiteral("Haber")) = QVariant::fromValue(lado == 0 ? Importe() : importe);
                    asi.Fields(QStringLiteral("Fecha")) = hoy;
                    asi.Fields(QStringLiteral("NroAsiento")) = asiento;
                    asi.Fields(QStringLiteral("ClienteId")) = e->clienteId;
                }
                // El débito del empleado, abierto entero.
                cc.AddNew();
                cc.Fields(QStringLiteral("ClienteId")) = e->clienteId;
                cc.Fields(QStringLiteral("Fecha")) = hoy;
                cc.Fields(QStringLiteral("Fvto")) = hoy;
                cc.Fields(QStringLiteral("NroAsiento")) = asiento;
                cc.Fields(QStringLiteral("TipoComprobanteId")) = 1;
                cc.Fields(QStringLiteral("Importe")) = QVariant::fromValue(importe);
                cc.Fields(QStringLiteral("DH")) = 1;
                cc.Fields(QStringLiteral("Gravado")) = QVariant::fromValue(importe);
                cc.Fields(QStringLiteral("Alicuota")) = 0;
                cc.Fields(QStringLiteral("Letra")) = QString();
                cc.Fields(QStringLiteral("Prefijo")) = prefijo;
                cc.Fields(QStringLiteral("Nro")) = nro;
                cc.Fields(QStringLiteral("Saldo")) = QVariant::fromValue(importe);
                cc.Fields(QStringLiteral("Cancelado")) = 0;
                ++nro;
                ++formulario;
                if (progreso) progreso->Avanzar();
            }
            // Encabezados y asiento primero: los renglones de caja llevan sus ids leídos de vuelta.
            mc.UpdateBatch();
            asi.UpdateBatch();
            mc.MoveFirst();
            asi.MoveFirst();
            for (const Orden& o : filas) {
                const QVariant movCajaId = mc.Valor(QStringLiteral("MovCajaId"));
                ordenes.push_back(movCajaId.toLongLong());
                for (int lado = 0; lado < 2; ++lado) {
                    det.AddNew();
                    det.Fields(QStringLiteral("MovCajaId")) = movCajaId;
                    det.Fields(QStringLiteral("Nro")) = lado + 1;
                    det.Fields(QStringLiteral("CuentaContableId")) = lado == 0 ? o.empleado.cuenta : strctaid;
                    det.Fields(QStringLiteral("CodDetalleId")) = o.concepto;
                    det.Fields(QStringLiteral("Debe")) = QVariant::fromValue(lado == 0 ? o.importe : Importe());
                    det.Fields(QStringLiteral("Haber")) = QVariant::fromValue(lado == 0 ? Importe() : o.importe);
                    det.Fields(QStringLiteral("AsientoId")) = asi.Valor(QStringLiteral("AsientoId"));
                    asi.MoveNext();
                }
                mc.MoveNext();
            }
            det.UpdateBatch();
            cc.UpdateBatch();
            basConexiones::Ejecutar(QStringLiteral("DELETE FROM MOVIMIEN WHERE IMPORTE <> 0"));
            tr.Commit();
        }
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.IncorporaSueldos"))
    // Grabadas: cada orden se imprime como recibo de sueldo (sin la leyenda de reimpresión).
    try {
        if (imprimir)
            for (qint64 id : ordenes) GetComprobante(id, true, false, false);
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.IncorporaSueldos"))
    return ordenes;
}

ERP_REGISTRAR {
    // La cuenta de pago se pide por su código del plan (el que el usuario conoce). La grabación corre
    // en la ventana de progreso; las órdenes se imprimen después de cerrarla.
    Palabras::Registrar(QStringLiteral("SUELDOS"), QStringLiteral("mnuMovCaja"), {Palabras::Texto(QStringLiteral("Código de la cuenta de pago"))},
                        [](const Palabras::Respuestas& r) {
                            Recordset cta = GetRs(QStringLiteral("SELECT CuentaContableId FROM PlanCuentas WHERE Codigo = ?"), {r.Texto(0)});
                            if (cta.Eof()) throw ErrorErp::Negocio(QStringLiteral("No hay una cuenta con el código \"%1\"").arg(r.Texto(0)));
                            std::vector<qint64> ordenes;
                            clsCajas caja;
                            if (!Progreso::Correr(QStringLiteral("SUELDOS"), [&](Progreso& p) {
                                    p.Texto(QStringLiteral("Incorporando los sueldos..."));
                                    ordenes = caja.IncorporaSueldos(cta.Valor(0).toLongLong(), &p, false);
                                }))
                                return;
                            for (qint64 id : ordenes) caja.GetComprobante(id, true, false, false);
                            Dialogos::Mensaje(QStringLiteral("Se incorporaron %1 órdenes de pago de sueldos.").arg(ordenes.size()));
                        });
}
