/*
 * Creates the dBASE tables of the accounting export from short text definitions, and holds the
 * body of a child process that works on treasury data while its parent watches. The two halves are
 * independent. The child prepares the system object first and then reports its progress through
 * lines on standard output, which the parent can use to choose its moment.
 */
#include "IntegracionPrueba.h"
#include "core/base/Dialogos.h"
#include "core/datos/SegundoServidor.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "platform/TablaDbf.h"
#include "reports/GrabadorReportes.h"
#include "treasury/clsCajas.h"
#include <cstdio>
#include <QDir>
#include <QMap>

namespace {

// "NOMBRE:C30", "IMPORTE:N15.2", "FECHA:D".
QList<TablaDbf::Campo> CamposIntegracionPrueba(const QStringList& definiciones) {
    // "IMPORTE:N15.2" becomes name IMPORTE, type N, length 15 and 2 decimals; "CODIGO:C20" gets 0
    // decimals because the section after the point is empty. The part after the colon is required,
    // since its first letter is read without checking.
    QList<TablaDbf::Campo> r;
    for (const QString& d : definiciones) {
        TablaDbf::Campo c;
        c.nombre = d.section(QLatin1Char(':'), 0, 0);
        const QString tipo = d.section(QLatin1Char(':'), 1, 1);
        c.tipo = tipo.at(0).toLatin1();
        // A dBASE date always takes 8 characters (YYYYMMDD), so the "D" definitions carry no
        // length.
        c.largo = c.tipo == 'D' ? 8 : tipo.mid(1).section(QLatin1Char('.'), 0, 0).toInt();
        c.decimales = tipo.section(QLatin1Char('.'), 1, 1).toInt();
        r << c;
    }
    return r;
}

const QMap<QString, QStringList>& DefinicionesIntegracionPrueba() {
    static const QMap<QString, QStringList> d{
        {QStringLiteral("zcodia"),
         {"Nro_Asi:C8", "FECHA:D", "CODIGO:C20", "debe:N15.2", "haber:N15.2", "detalle:C30", "cod_con:C2", "debes:N15.2",
          "habers:N15.2", "Sucur:C2", "opera:C5", "notaexpli:C30", "atofinal:N10", "Cliente:C6", "FECCAR:D", "Tomoconta:C5"}},
        {QStringLiteral("zivareg"),
         {"cuenta:C20",   "fecha:D",      "Sucur:C4",    "NUMERO:C8",   "coddet:C10",   "CONCEP:C30",   "DH:C1",      "CLIENT:C6",
          "NOMBRE:C30",   "cuit:C13",     "Ib:C13",      "Neto:N15.2",  "EXENTO:N15.2", "NoGrab:N15.2", "Grabad:N15.2", "RetenI:N15.2",
          "PERCEP:N15.2", "IVAI:N15.2",   "IVAni:N15.2", "TipCom:C2",   "CODDOC:C2",    "AliIva:N6.2",  "Alini:N6.2",  "AliRet:N6.2",
          "AliPer:N6.2",  "TIPRES:C2",    "TIPCAM:C1",   "CANHOJ:C2",   "CODMON:C2",    "nroasi:C8",    "LETRA:C1",    "LEYEND:C20",
          "RESOLU:C4",    "ANOMES:C6",    "DIACARGA:C2", "carga:C1",    "IVADIF:N15.2", "ALIIVADIF:N6.2", "PASADOPOR:C10", "CODSEC:C2",
          "CTLIVA:C2",    "FECCARGA:D",   "rendicion:C1", "Zona:C3",    "FECCAR:D",     "TOMOIVA:C1",   "CAI:C20",     "COM_NI:N15.2"}},
        {QStringLiteral("zctamov"),
         {"Cliente:C6",     "FECHACARGA:D",  "NROTRANSAC:N10", "CODDETALLE:C3", "DESDETALLE:C50", "DH:C1",       "IMPORTE:N15.2",
          "fechavto:D",     "Vencido:N1",    "DIGCOMPROB:C4",  "nrocomprob:C8", "ALIINTACR:N6.2", "ALIINTDEU:N6.2", "CATEGOCLI:C2",
          "CODRETORNO:C3",  "DETRETORNO:C1", "CUOTAS:C2",      "nroasi:C10",    "TIPCOMPROB:C2",  "LETCOMPROB:C1", "FECCOMPROB:D",
          "CODBANCO:C3",    "NOMBANCO:C20",  "nroCheque:C10",  "DETALLE1:C20",  "PASADOPOR:C10",  "FECCARAN:C8",  "FECVTOAN:C8",
          "FECPASE:C8",     "FECCAR:D",      "TOMOCTACTE:C5"}},
    };
    return d;
}

} // namespace

// A name absent from the definitions yields an empty field list, so a new table has to be added
// there first.
void crearPlantillasIntegracion(const QString& carpeta, const QStringList& tablas) {
    QDir().mkpath(carpeta);
    for (const QString& t : tablas)
        TablaDbf::Crear(QDir(carpeta).filePath(t + QStringLiteral(".dbf")), CamposIntegracionPrueba(DefinicionesIntegracionPrueba().value(t)));
}

// The arguments are read with value(), which gives an empty text for a missing one. Anything other
// than "copia" in position 3 enters the endless loop, so only the copy mode returns.
int HijoPeriodoCaja(const QStringList& a) {
    SetSistema(std::make_unique<clsSistema>());
    Sistema().AbrirRs();
    Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
    GrabadorReportes::Guardia reportes;
    if (a.value(3) == QLatin1String("copia")) {
        basConexiones::RegistrarBase(QStringLiteral("segunda"), QStringLiteral("empresa"));
        basConexiones::strConexionSegundoServidor = a.value(4);
        std::printf("lista\n");
        // Standard output is buffered when it goes to a pipe; without the flush the parent would
        // not see "lista" until after the copy, too late to act in between.
        std::fflush(stdout);
        clsCajas().ExportarCajaZevor(a.value(5).toLongLong());
        std::printf("ok 1\n");
        std::fflush(stdout);
        return 0;
    }
    for (;;) {
        {
            // The block ends the transaction before "lista" is written, so a parent that reads the
            // line already finds the three rows committed. Each pass adds 3 rows of 100, 300 in
            // all, for IncorporaSueldos to take.
            basConexiones::Transaccion t;
            for (const char* nro : {"10", "11", "12"})
                basConexiones::Ejecutar(QStringLiteral("INSERT INTO MOVIMIEN (COMPROB, cuenta, IMPORTE) VALUES (?, '05', 100)"),
                                        {QString::fromLatin1(nro)});
            t.Commit();
        }
        std::printf("lista\n");
        std::fflush(stdout);
        clsCajas().IncorporaSueldos(a.value(4).toLongLong());
        std::printf("ok 1\n");
        std::fflush(stdout);
    }
}
