#include "grain/basCartasPorte.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "treasury/basCajas.h"

namespace basCartasPorte {

bool EsCartaPorte(int tipoCartaPorte) { return tipoCartaPorte < 7; }

QString GrupoTipo(int tipoCartaPorte) {
    if (tipoCartaPorte < 7) return QStringLiteral("01");
    if (tipoCartaPorte < 90) return QStringLiteral("02");
    return QStringLiteral("03");
}

QString NumeroTexto(const QVariant& prefijo, const QVariant& nro) { return basCajas::NumeroComprobante(prefijo, nro); }

QString Numero12(const QVariant& prefijo, const QVariant& nro) { return basCajas::Ceros(prefijo, 4) + basCajas::Ceros(nro, 8); }

QString NumeroMostrado(const QVariant& nro, const QVariant& nroCtaCteRemitente, const QVariant& prefijoR, const QVariant& nroR) {
    if (nro.isNull()) return QString();
    QString texto = QString::number(nro.toLongLong());
    if (!nroCtaCteRemitente.isNull() && nroCtaCteRemitente.toLongLong() == CuentaAnulados) texto += QStringLiteral("Anulado");
    if (Opcion(QStringLiteral("InstCartaPorteReemplazo")) && nroR.toLongLong() != 0)
        texto += QStringLiteral("-Reemp.") + QString::number(prefijoR.toLongLong()) + QLatin1Char('-') + QString::number(nroR.toLongLong());
    return texto;
}

qint64 CuentaRetiros() { return Opcion(QStringLiteral("InstCuentaRetiros")) ? CuentaRetirosPropia : CuentaRetirosComun; }

qint64 ClienteIdDeCuenta(qint64 nroCtaCte) {
    try {
        Recordset r = basConexiones::GetRs(QStringLiteral("SELECT MIN(ClienteId) FROM Clientes WHERE NroCtaCte = ?"), {nroCtaCte});
        return r.RecordCount() > 0 ? r.Valor(0).toLongLong() : 0;
    }
    ERP_RELANZAR(QStringLiteral("basCartasPorte.ClienteIdDeCuenta"))
}

Recordset ConColumnasArmadas(Recordset leidas, const QStringList& quitar, const std::vector<ColumnaArmada>& armadas) {
    // Qué lleva cada columna de salida: una columna leída (su índice) o una armada (-1 - su índice).
    std::vector<int> origen;
    Recordset filas = Recordset::Nuevo();
    bool puestas = false;
    const auto agregarArmadas = [&] {
        for (size_t k = 0; k < armadas.size(); ++k) {
            InfoCampo i;
            i.Name = armadas[k].nombre;
            i.Type = armadas[k].tipo;
            i.Escribible = false;
            filas.AgregarCampo(i);
            origen.push_back(-1 - int(k));
        }
        puestas = true;
    };
    for (int c = 0; c < leidas.FieldCount(); ++c) {
        if (quitar.contains(leidas.Info(c).Name, Qt::CaseInsensitive)) {
            if (!puestas) agregarArmadas();
            continue;
        }
        InfoCampo i = leidas.Info(c);
        i.Escribible = false;
        i.Identidad = false;
        i.Clave = false;
        filas.AgregarCampo(i);
        origen.push_back(c);
    }
    if (!puestas) agregarArmadas();
    if (leidas.RecordCount() == 0) return filas;
    for (leidas.MoveFirst(); !leidas.Eof(); leidas.MoveNext()) {
        filas.AddNew();
        for (int c = 0; c < int(origen.size()); ++c) {
            const int o = origen[size_t(c)];
            filas.Fields(c).SetValue(o >= 0 ? leidas.Valor(o) : armadas[size_t(-1 - o)].valor(leidas));
        }
    }
    filas.MoveFirst();
    return filas;
}

} // namespace basCartasPorte
