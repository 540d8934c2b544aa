// Las cuotas de la aseguradora SanCor como débitos en la cuenta corriente de sus afiliados.
#include "clsClientes.h"
#include "clients/basArchivosPadron.h"
#include "core/base/CursorEspera.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basUsuarios.h"
#include <QRegularExpression>
#include <vector>

namespace {

// Posiciones de los campos del renglón de una cuota (desde 0).
enum CampoSancor : int {
    // Positions count from 0, so the member number is the fifth field of the line. The positions
    // not named here are not read.
    SancorAfiliado = 4, SancorNombre = 5, SancorPrefijo = 10, SancorNumero = 11, SancorFecha = 12, SancorImporte = 13,
    // One more than the highest position used (13), so a line with at least this many fields can
    // be indexed without going out of range. Longer lines are accepted.
    SancorCampos = 14
};
// Written on each new row and also used to look for instalments already loaded; with another
// value, the rows stored before would no longer be recognised.
constexpr int TipoComprobanteSancor = 15;
const char* const MesesSancor[12] = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};

// The last two texts are replaced in a single pass, so a % inside the value read from the file is
// not taken for a placeholder. Example: La cuota de la línea 7 tiene un importe que no es un
// número "abc".
ErrorErp NoSeLeeSancor(int linea, const QString& que, const QString& valor) {
    return ErrorErp::Negocio(QStringLiteral("La cuota de la línea %1 tiene %2 \"%3\"").arg(linea).arg(que, valor));
}

// Un número entero de un campo (blancos alrededor permitidos).
qint64 EnteroSancor(const QString& campo, int linea, const QString& que) {
    // At most 18 digits, which fit in a qint64. The conversion and the pattern must both accept
    // the text, and the error shows the field as it came, blanks included.
    static const QRegularExpression re(QStringLiteral("^[+-]?\\d{1,18}$"));
    bool ok = false;
    const qint64 n = campo.trimmed().toLongLong(&ok);
    if (!ok || !re.match(campo.trimmed()).hasMatch()) throw NoSeLeeSancor(linea, que, campo);
    return n;
}

// Una cuota leída de su renglón.
struct CuotaSancor {
    int linea = 0;
    QVariant clienteId;   // Null: el renglón no trae afiliado
    qint64 prefijo = 0;
    qint64 nro = 0;
    QDate fecha;
    Importe importe;
};

} // namespace

// Works in two passes: first it reads and checks the whole file into memory, then it writes the
// rows in one transaction. A malformed line throws; a member number that is not in the register
// makes it return false. Either way nothing has been written by then.
bool clsClientes::ImportarPadronClientesSancor(const QString& strarchivo) {
    try {
        CursorEspera reloj;
        basArchivosPadron::Renglones renglones(strarchivo);
        // El primer renglón son los títulos.
        QString renglon;
        // A file with nothing after its titles is rejected here, as is an empty one.
        if (!renglones.Siguiente(renglon) || renglones.AlFinal())
            throw ErrorErp::Negocio(QStringLiteral("El archivo no tiene cuotas para importar"));

        if (Avance) Avance(30);
        // A missing member does not stop the reading, so one run reports them all.
        bool faltaAfiliado = false;
        int omitidas = 0;
        std::vector<CuotaSancor> cuotas;
        while (renglones.Siguiente(renglon)) {
            const int linea = renglones.Numero();
            const QStringList c = basArchivosPadron::Partir(renglon);
            if (c.size() < SancorCampos)
                throw ErrorErp::Negocio(QStringLiteral("La línea %1 del archivo tiene %2 campos y una cuota lleva al menos %3")
                                            .arg(linea)
                                            .arg(c.size())
                                            .arg(int(SancorCampos)));
            CuotaSancor q;
            q.linea = linea;
            const QString afiliado = c[SancorAfiliado].trimmed();
            // A line with no member number is not an error: clienteId stays Null and the
            // instalment is loaded without a party.
            if (!afiliado.isEmpty()) {
                const qint64 numero = EnteroSancor(afiliado, linea, QStringLiteral("un número de afiliado que no es un número"));
                Recordset r = basConexiones::GetRs(QStringLiteral("SELECT ClienteId FROM Clientes WHERE ONCCANroOperador = ? "
                                                                   "ORDER BY ClienteId") +
                                                        basConexiones::Limite(1),
                                                    {numero});
                // If several parties share the operator number, the one with the lowest ClienteId
                // gets the instalment.
                if (r.RecordCount() > 0) {
                    q.clienteId = r.Valor(0);
                } else {
                    Dialogos::Mensaje(QStringLiteral("No se ha encontrado el cliente en el padron del sistema ") + c[SancorAfiliado] +
                                          QLatin1Char('-') + c[SancorNombre] + QStringLiteral(". Por favor revisar?"),
                                      Dialogos::Aceptar);
                    faltaAfiliado = true;
                }
            }
            q.prefijo = EnteroSancor(c[SancorPrefijo], linea, QStringLiteral("un punto de venta que no es un número"));
            q.nro = EnteroSancor(c[SancorNumero], linea, QStringLiteral("un número de factura que no es un número"));
            const QString fecha = c[SancorFecha].trimmed();
            static const QRegularExpression ocho(QStringLiteral("^\\d{8}$"));
            // Cut by position: 20240315 gives year 2024, month 3, day 15. The next check requires
            // exactly eight digits and a date that exists, so 20240230 is rejected.
            q.fecha = QDate(fecha.left(4).toInt(), fecha.mid(4, 2).toInt(), fecha.right(2).toInt());
            if (!ocho.match(fecha).hasMatch() || !q.fecha.isValid())
                throw NoSeLeeSancor(linea, QStringLiteral("una fecha que no es una fecha (aaaammdd)"), c[SancorFecha]);
            // The decimal sign is a point: 1500, 1500. and .5 pass, while 1,5 or 1.500,00 do not.
            static const QRegularExpression importe(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
            bool ok = false;
            q.importe = Importe::DesdeTexto(c[SancorImporte].trimmed(), &ok);
            if (!ok || !importe.match(c[SancorImporte].trimmed()).hasMatch())
                throw NoSeLeeSancor(linea, QStringLiteral("un importe que no es un número"), c[SancorImporte]);
            cuotas.push_back(q);
        }

        // Con un afiliado que no está no se graba nada: se corrige el padrón o el archivo y se vuelve
        // a importar. Los mensajes se muestran antes de abrir la transacción (mientras el usuario los
        // lee, nadie espera el candado de escritura).
        if (faltaAfiliado) {
            // Progress is also taken to 100 on this way out, as at the normal end.
            if (Avance) Avance(100);
            return false;
        }

        basConexiones::Transaccion tr;
        // Una cuota ya importada (la misma factura de la misma parte) no se vuelve a cargar.
        Recordset rs = basConexiones::GetRsT(QStringLiteral("SELECT * FROM CtaCte WHERE 1 = 0"));
        for (const CuotaSancor& q : cuotas) {
            // In SQL, a comparison with NULL using = is never true, so instalments without a party
            // need their own condition, and one parameter fewer.
            Recordset ya = basConexiones::GetRsT(QStringLiteral("SELECT CtaCteId FROM CtaCte WHERE TipoComprobanteId = ? AND Prefijo = ? "
                                                                "AND Nro = ? AND %1")
                                                         .arg(q.clienteId.isNull() ? QStringLiteral("ClienteId IS NULL")
                                                                                   : QStringLiteral("ClienteId = ?")) +
                                                     basConexiones::Limite(1),
                                                 q.clienteId.isNull() ? QVariantList{TipoComprobanteSancor, q.prefijo, q.nro}
                                                                      : QVariantList{TipoComprobanteSancor, q.prefijo, q.nro, q.clienteId});
            if (ya.RecordCount() > 0) {
                ++omitidas;
                continue;
            }
            const QDateTime fecha(q.fecha, QTime(0, 0));
            rs.AddNew();
            // Without a party the column is left unassigned.
            if (!q.clienteId.isNull()) rs.Fields(QStringLiteral("ClienteId")).SetValue(q.clienteId);
            rs.Fields(QStringLiteral("TipoComprobanteId")).SetValue(TipoComprobanteSancor);
            rs.Fields(QStringLiteral("Prefijo")).SetValue(q.prefijo);
            rs.Fields(QStringLiteral("Nro")).SetValue(q.nro);
            rs.Fields(QStringLiteral("Fecha")).SetValue(fecha);
            // The due date is the 15th of the invoice's month, whatever its day: an invoice of
            // 04/03/2024 falls due on 15/03/2024.
            rs.Fields(QStringLiteral("Fvto")).SetValue(QDateTime(QDate(q.fecha.year(), q.fecha.month(), 15), QTime(0, 0)));
            // The entry number is 99 followed by the last six digits of the invoice number:
            // 12345678 gives 99345678, and 42 gives 9942.
            rs.Fields(QStringLiteral("NroAsiento")).SetValue((QStringLiteral("99") + QString::number(q.nro).right(6)).toLongLong());
            rs.Fields(QStringLiteral("Importe")).SetValue(QVariant::fromValue(q.importe));
            // DH 1 is a debit: the balance query in ExportarDatosLiquidacion adds these amounts
            // and subtracts those with DH 0.
            rs.Fields(QStringLiteral("DH")).SetValue(1);
            rs.Fields(QStringLiteral("Gravado")).SetValue(0);
            rs.Fields(QStringLiteral("Alicuota")).SetValue(0);
            rs.Fields(QStringLiteral("Letra")).SetValue(QStringLiteral(""));
            // Month name and two-digit year of the invoice date: March 2024 gives CUOTA SANCOR
            // mar/24, and 2005 would end in 05.
            rs.Fields(QStringLiteral("Detalle")).SetValue(QStringLiteral("CUOTA SANCOR %1/%2")
                                                              .arg(QLatin1String(MesesSancor[q.fecha.month() - 1]))
                                                              .arg(q.fecha.year() % 100, 2, 10, QLatin1Char('0')));
        }
        // The rows added in the loop are sent together here, and this has to come before the
        // Commit.
        rs.UpdateBatch();
        tr.Commit();
        if (Avance) Avance(100);
        // Shown after the Commit, so the transaction is not held open while the user reads the
        // message.
        if (omitidas > 0)
            basUsuarios::MostrarMensaje(QStringLiteral("Se omitieron %1 cuotas ya importadas").arg(omitidas), Dialogos::Informacion);
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.ImportarPadronClientesSancor"))
}
