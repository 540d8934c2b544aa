// La lista de CUIT apócrifos de la AFIP contra el padrón (Reproweb) y el archivo de los
// responsables inscriptos del mes (Reproweb2).
#include "clsClientes.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/LectorRenglones.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "platform/ArchivoFijo.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

namespace {

// Largo de la observación de una entrada de la lista (se completa con blancos y se corta ahí).
constexpr int LargoObservacionReproweb = 50;

// Primer y último instante (excluido) del mes del período.
std::pair<QDateTime, QDateTime> MesReproweb(const QDate& periodo) {
    const QDate primero(periodo.year(), periodo.month(), 1);
    return {QDateTime(primero, QTime(0, 0)), QDateTime(primero.addMonths(1), QTime(0, 0))};
}

// ¿La lista entera está en UTF-8? Si no, está en Latin-1 (así la publica la AFIP). Se mira de a una
// línea, cada una con su salto (un carácter cortado al final de una no se completa con la otra).
bool ListaReprowebEnUtf8(LectorRenglones& l) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QByteArray b;
    bool ok = true;
    while (ok && l.Siguiente(b)) {
        [[maybe_unused]] const QString texto = utf8.decode(b + '\n');
        ok = !utf8.hasError();
    }
    l.Volver();
    return ok;
}

// Una entrada de la lista publicada en el período.
struct EntradaReproweb {
    QString cuit;
    QString fdetect;
    QString fpublic;
    QString observ;
};

} // namespace

QString clsClientes::ArchivoRepro() { return basGeneral::RutaLocal(QStringLiteral("repro.txt")); }

QString clsClientes::ArchivoListaReproweb() { return basGeneral::RutaLocal(QStringLiteral("c:\\reproweb.txt")); }

QStringList clsClientes::Reproweb(const QString& strarchivo, const QDate& dtpPeriodo) {
    try {
        // La lista se lee de a una línea (LectorRenglones): nunca está entera en memoria.
        LectorRenglones l;
        if (!l.Abrir(strarchivo)) throw ErrorErp::Negocio(QStringLiteral("No se pudo abrir el archivo de la lista: ") + strarchivo);
        const bool utf8 = ListaReprowebEnUtf8(l);

        // Las entradas publicadas en el mes del período, en el orden del archivo. Un CR solo también
        // termina una línea, y las vacías no cuentan.
        std::vector<EntradaReproweb> entradas;
        static const QRegularExpression onceDigitos(QStringLiteral("^\\d{11}$"));
        QByteArray b;
        // Una línea de la lista: las publicadas en el mes del período quedan.
        const auto entrada = [&](const QString& linea) {
            const QStringList campos = linea.split(QLatin1Char(','));
            if (campos.size() < 3) return;
            const QString cuit = campos[0].trimmed();
            if (!onceDigitos.match(cuit).hasMatch()) return;
            bool ok = false;
            const QDate publicada = Formato::LeerFechaInicial(campos[2].trimmed(), &ok);
            if (!ok || publicada.year() != dtpPeriodo.year() || publicada.month() != dtpPeriodo.month()) return;
            const QDate detectada = Formato::LeerFechaInicial(campos[1].trimmed(), &ok);
            const QString observ = campos.value(3).left(LargoObservacionReproweb);
            entradas.push_back({cuit, ok ? Formato::Fecha(detectada) : campos[1].trimmed(), Formato::Fecha(publicada),
                                observ.leftJustified(LargoObservacionReproweb, QLatin1Char(' '))});
        };
        while (l.Siguiente(b))
            for (const QString& linea : (utf8 ? QString::fromUtf8(b) : QString::fromLatin1(b)).split(QLatin1Char('\r'), Qt::SkipEmptyParts))
                entrada(linea);

        // Las partes con comprobantes "A" en el libro de IVA del mes, por su CUIT sin guiones (la
        // primera fila de cada una).
        QHash<QString, std::pair<QString, QString>> conComprobantes;
        QHash<QString, QString> cuitGuardado;
        if (!entradas.empty()) {
            const auto [desde, hasta] = MesReproweb(dtpPeriodo);
            Recordset r = basConexiones::GetRs(
                QStringLiteral("SELECT TRIM(REPLACE(Clientes.CUIT, '-', '')) AS digitos, Clientes.NroCtaCte, Clientes.Nombre AS Cli, "
                               "Clientes.CUIT AS cu FROM Clientes INNER JOIN IVA ON Clientes.ClienteId = IVA.ClienteId "
                               "WHERE IVA.Fecha >= ? AND IVA.Fecha < ? AND UPPER(TRIM(IVA.Letra)) = 'A' "
                               "AND Clientes.CUIT IS NOT NULL ORDER BY Clientes.ClienteId, IVA.IvaId"),
                {desde, hasta});
            for (; !r.Eof(); r.MoveNext()) {
                const QString digitos = r.Valor(0).toString();
                if (conComprobantes.contains(digitos)) continue;
                conComprobantes.insert(digitos, {Formato::Texto(r.Valor(1)).trimmed(), r.Valor(2).toString().trimmed()});
                cuitGuardado.insert(digitos, r.Valor(3).toString());
            }
        }

        QStringList lineas;
        const QString guion = QStringLiteral("-");
        for (const EntradaReproweb& e : entradas) {
            const auto it = conComprobantes.constFind(e.cuit);
            if (it == conComprobantes.constEnd()) continue;
            lineas << it->first + guion + it->second + guion + cuitGuardado.value(e.cuit) + guion + e.fdetect + guion +
                          e.fpublic + guion + e.observ;
        }
        if (lineas.isEmpty())
            basUsuarios::MostrarMensaje(
                QStringLiteral("La consulta no arrojo ninguna coincidencia con los proveedores de la firma"),
                Dialogos::Informacion);
        return lineas;
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.Reproweb"))
}

QString clsClientes::Reproweb2(const QDate& dtePeriodo) {
    try {
        // La primera línea: un ejemplo fijo de la instalación, por omisión la propia empresa.
        QString primera = basGeneral::OpcionInstalacion(QStringLiteral("ReprowebPrimeraLinea")).trimmed();
        if (primera.isEmpty() && HaySistema())
            primera = Sistema().cuit.trimmed().remove(QLatin1Char('-')) + QStringLiteral(" #") + Sistema().Empresa.trimmed();

        const auto [desde, hasta] = MesReproweb(dtePeriodo);
        Recordset r = basConexiones::GetRs(
            QStringLiteral("SELECT Clientes.Nombre, Clientes.CUIT FROM Clientes INNER JOIN IVA ON Clientes.ClienteId = IVA.ClienteId "
                           "WHERE Clientes.AFIPResponsableId = 1 AND Clientes.CategoriaId IN (0, 1, 3, 4, 5, 6, 7) "
                           "AND IVA.Fecha >= ? AND IVA.Fecha < ? ORDER BY IVA.IvaId"),
            {desde, hasta});
        const QString mes = dtePeriodo.toString(QStringLiteral("MM/yyyy"));
        const QString archivo = ArchivoRepro();
        QDir().mkpath(QFileInfo(archivo).absolutePath());
        // Un renglón por parte en la forma de los archivos para la AFIP: un salto de línea guardado
        // en un nombre no parte el renglón.
        ArchivoFijo::Exportacion exp;
        const int repro = exp.Archivo(archivo);
        exp.Escribir(repro, primera);
        for (; !r.Eof(); r.MoveNext()) {
            const QString cuit = r.Valor(1).toString().remove(QLatin1Char('-')).trimmed();
            exp.Escribir(repro, cuit + QLatin1Char(' ') + mes + QStringLiteral(" #") + r.Valor(0).toString().trimmed());
        }
        exp.Confirmar();
        basUsuarios::MostrarMensaje(QStringLiteral("Se genero el archivo exitosamente en ") + QDir::toNativeSeparators(archivo),
                                    Dialogos::Informacion);
        return archivo;
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.Reproweb2"))
}
