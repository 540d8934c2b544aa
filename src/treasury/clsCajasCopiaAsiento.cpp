// clsCajas: la copia de un asiento de caja al segundo servidor. Los renglones del diario, de la
// cuenta corriente y del IVA del asiento posteriores al cierre de balance pasan, en una
// transacción allá, a la base de la empresa del segundo servidor (que los numera de nuevo); después
// el asiento de caja de la empresa sube en uno (CajaPrefijoAsiento): empieza el período siguiente.
//
// El segundo servidor es una conexión propia (basConexiones::strConexionSegundoServidor), armada
// con los valores de la instalación (basGeneral::OpcionInstalacion):
//   SegundoServidorMotor     la palabra del motor ("SQLite", "PostgreSQL"; sin valor, el de la empresa)
//   SegundoServidorServidor  el servidor (en SQLite, la carpeta de sus bases); sin valor no hay copia
//   SegundoServidorBase      la base de la empresa allá (sin valor, la misma de la empresa)
//   SegundoServidorUsuario   el usuario (sin valor, el de la empresa)
//   SegundoServidorClave     la clave, sellada con ConfigCorreo::Sellar
// La conexión de la empresa no cambia nunca: la consulta siguiente del programa lee su base.
#include "treasury/clsCajas.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/datos/basConexiones.h"
#include "core/datos/SegundoServidor.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/clsSistema.h"
#include "reports/ConfigCorreo.h"
#include <QDir>
#include <QFileInfo>

using basConexiones::GetRs;
using basConexiones::GetRsSegundoServidor;

namespace {

const char* const TablasCopiaAsiento[] = {"Asientos", "CtaCte", "IVA"};

// La cadena del segundo servidor: la ya fijada o la de los valores de la instalación.
QString CadenaSegundoServidor() {
    if (!basConexiones::strConexionSegundoServidor.trimmed().isEmpty()) return basConexiones::strConexionSegundoServidor;
    const QString servidor = basGeneral::OpcionInstalacion(QStringLiteral("SegundoServidorServidor")).trimmed();
    if (servidor.isEmpty())
        throw ErrorErp::Negocio(QStringLiteral("No está configurado el segundo servidor (SegundoServidorServidor en la configuración de la instalación)"));
    const basConexiones::Cadena empresa = basConexiones::Cadena::Leer(basConexiones::strConexion);
    QString clave;
    const QString sellada = basGeneral::OpcionInstalacion(QStringLiteral("SegundoServidorClave")).trimmed();
    if (!sellada.isEmpty()) {
        const auto abierta = ConfigCorreo::Abrir(sellada);
        if (!abierta) throw ErrorErp::Negocio(QStringLiteral("La clave del segundo servidor no se puede abrir: vuelva a sellarla"));
        clave = *abierta;
    }
    basConexiones::strConexionSegundoServidor = basConexiones::ArmarCadena(
        basGeneral::OpcionInstalacion(QStringLiteral("SegundoServidorMotor"), empresa.driver).trimmed(), servidor,
        basGeneral::OpcionInstalacion(QStringLiteral("SegundoServidorUsuario"), empresa.uid),
        clave, basGeneral::OpcionInstalacion(QStringLiteral("SegundoServidorBase"), basConexiones::strBaseEmpresa));
    return basConexiones::strConexionSegundoServidor;
}

// ¿Las dos cadenas nombran la misma base del mismo servidor?
bool MismaBaseCopia(const basConexiones::Cadena& a, const basConexiones::Cadena& b) {
    if (a.motor != b.motor || a.database.trimmed().compare(b.database.trimmed(), Qt::CaseInsensitive) != 0) return false;
    if (a.motor == basConexiones::Motor::SQLite) {
        auto carpeta = [](const QString& s) {
            const QFileInfo f(s.trimmed().isEmpty() ? QStringLiteral(".") : s.trimmed());
            return f.exists() ? f.canonicalFilePath() : f.absoluteFilePath();
        };
        return carpeta(a.server) == carpeta(b.server);
    }
    return a.server.trimmed().compare(b.server.trimmed(), Qt::CaseInsensitive) == 0 &&
           a.uid.trimmed().compare(b.uid.trimmed(), Qt::CaseInsensitive) == 0;
}

QStringList ColumnasCopia(const Recordset& rs) {
    QStringList r;
    for (int i = 0; i < rs.FieldCount(); ++i) r << rs.Info(i).Name.toLower();
    return r;
}

} // namespace

void clsCajas::ExportarCajaZevor(qint64 lngNroASiento, Progreso* progreso) {
    try {
        const QString cadena = CadenaSegundoServidor();
        const basConexiones::Cadena destino = basConexiones::Cadena::Leer(cadena);
        if (MismaBaseCopia(destino, basConexiones::Cadena::Leer(basConexiones::strConexion)))
            throw ErrorErp::Negocio(QStringLiteral("El servidor de destino es el mismo de origen"));
        // En SQLite una base que no está se crearía al conectarse: el segundo servidor tiene que tenerla.
        if (destino.motor == basConexiones::Motor::SQLite &&
            !QFileInfo(QDir(destino.server.trimmed()).filePath(destino.database.trimmed().toLower() + QStringLiteral(".db"))).isFile())
            throw ErrorErp::Negocio(QStringLiteral("No se encuentra la base %1 en el segundo servidor (%2)")
                                        .arg(destino.database.trimmed(), QDir::toNativeSeparators(destino.server.trimmed())));
        Sistema().AbrirRs();
        const QDate cierre = Sistema().Campos(QStringLiteral("FCierreBalance")).toDate();
        // "Posterior al cierre": desde el día siguiente (una fecha con hora del día del cierre no pasa).
        const QDateTime desde(cierre.isValid() ? cierre.addDays(1) : QDate(1900, 1, 1), QTime(0, 0));
        const QString condicion = QStringLiteral(" WHERE NroAsiento = ? AND Fecha >= ? ORDER BY 1");

        // Lo que se copia, leído del servidor de la empresa.
        std::vector<Recordset> origen;
        for (const char* t : TablasCopiaAsiento)
            origen.push_back(GetRs(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(t) + condicion, {lngNroASiento, desde}));
        if (origen[0].Eof())
            throw ErrorErp::Negocio(QStringLiteral("El asiento %1 no tiene renglones posteriores al cierre de balance").arg(lngNroASiento));

        // El segundo servidor: se llega, tiene las mismas tablas y no tiene ya el asiento.
        try {
            GetRsSegundoServidor(QStringLiteral("SELECT 1"));
        } catch (const ErrorErp& e) {
            if (e.Number == Err::Negocio) throw;
            throw ErrorErp::Negocio(QStringLiteral("No se puede conectar con el segundo servidor: %1").arg(e.Description));
        }
        for (size_t i = 0; i < origen.size(); ++i) {
            QStringList columnas;
            try {
                columnas = ColumnasCopia(GetRsSegundoServidor(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(TablasCopiaAsiento[i]) +
                                                              QStringLiteral(" WHERE 1 = 0")));
            } catch (const ErrorErp&) {
                // la tabla no está allá
            }
            if (columnas != ColumnasCopia(origen[i]))
                throw ErrorErp::Negocio(QStringLiteral("Las tablas del segundo servidor no coinciden (%1)").arg(QString::fromLatin1(TablasCopiaAsiento[i])));
        }
        if (!GetRsSegundoServidor(QStringLiteral("SELECT AsientoId FROM Asientos") + condicion, {lngNroASiento, desde}).Eof())
            throw ErrorErp::Negocio(QStringLiteral("El asiento %1 ya fue copiado al segundo servidor").arg(lngNroASiento));

        if (progreso) progreso->Total(int(origen.size()));
        // Una transacción allá: los tres juntos o nada. La primera columna (la identidad) no se copia.
        basConexiones::BeginTSegundoServidor();
        try {
            for (size_t i = 0; i < origen.size(); ++i) {
                Recordset& o = origen[i];
                if (o.Eof()) continue;
                Recordset d = basConexiones::GetRsT(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(TablasCopiaAsiento[i]) +
                                                    QStringLiteral(" WHERE 1 = 0"));
                for (o.MoveFirst(); !o.Eof(); o.MoveNext()) {
                    d.AddNew();
                    for (int c = 1; c < o.FieldCount(); ++c) d.Fields(c) = o.Valor(c);
                }
                d.UpdateBatch();
                if (progreso) progreso->Avanzar();
            }
            basConexiones::CommitT();
        } catch (...) {
            if (basConexiones::HayTransaccion()) basConexiones::RoolbackT();
            throw;
        }
        // Copiado: empieza el período siguiente.
        Sistema().AbrirRs();
        Sistema().Campos(QStringLiteral("CajaPrefijoAsiento"), Sistema().Campos(QStringLiteral("CajaPrefijoAsiento")).toLongLong() + 1);
        Sistema().grabar();
        Sistema().AbrirRs();
    }
    ERP_RELANZAR(QStringLiteral("clsMovCajas.ExportarCajaZevor"))
}

ERP_REGISTRAR {
    Palabras::RegistrarLarga(QStringLiteral("COPIA_ASIENTO"), QStringLiteral("mnuMovCaja"), {Palabras::Entero(QStringLiteral("Número de asiento de caja"))},
                             [](const Palabras::Respuestas& r, Progreso& p) {
                                 p.Texto(QStringLiteral("Copiando el asiento %1 al segundo servidor...").arg(r.Entero(0)));
                                 clsCajas().ExportarCajaZevor(r.Entero(0), &p);
                                 Dialogos::Mensaje(QStringLiteral("El asiento %1 quedó copiado en el segundo servidor.").arg(r.Entero(0)));
                             });
}
