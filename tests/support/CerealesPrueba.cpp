/*
 * Builds grain rows for the tests and runs the child-process modes that record through the
 * business classes. Most builders gather columns in a map and hand it to crearFila with the table
 * and its key column, passing back the key it returns. The child functions take their own
 * arguments from index 3 on and print a flushed line once a step is done, so a parent can follow
 * their progress. Some modes also wait for a signal file before they record, and others loop until
 * the process is ended from outside.
 */
#include "CerealesPrueba.h"
#include "platform/TablaDbf.h"
#include "PadronPrueba.h"
#include "core/datos/basConexiones.h"
#include "grain/ClsCartasPorte.h"
#include "grain/clsCtaCteKg.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include <QFileInfo>
#include <QStringList>
#include <QThread>
#include <cstdio>

// The caller picks the key, so it travels as an ordinary column and the value crearFila returns is
// dropped.
void crearEspecie(int especieId, const QString& nombre) {
    crearFila(QStringLiteral("ONCCAEspecies"), QStringLiteral("ONCCAEspecieId"),
              {{QStringLiteral("ONCCAEspecieId"), especieId}, {QStringLiteral("Nombre"), nombre}});
}

qint64 crearCartaPorte(const CartaPortePrueba& c) {
    QMap<QString, QVariant> m{{QStringLiteral("borrado"), 0}};
    // Copied after the default, so a test that sets "borrado" itself wins over the 0. QMap keys
    // are case sensitive: "Borrado" would be added as a second entry instead of replacing it.
    for (auto it = c.columnas.constBegin(); it != c.columnas.constEnd(); ++it) m.insert(it.key(), it.value());
    return crearFila(QStringLiteral("CartasPorte"), QStringLiteral("CartaPorteId"), m);
}

namespace {

// `fijas` goes in first and the test's own columns second, so the fixed values are only defaults.
// For a contract, Recibido starts at 0 and ContratoPrueba::recibido() turns it into 1 before the
// row is created.
qint64 AltaCerealesPrueba(const QString& tabla, const QString& clave, const QMap<QString, QVariant>& columnas,
                          const QMap<QString, QVariant>& fijas = {}) {
    QMap<QString, QVariant> m = fijas;
    for (auto it = columnas.constBegin(); it != columnas.constEnd(); ++it) m.insert(it.key(), it.value());
    return crearFila(tabla, clave, m);
}

// Here the order is the reverse of AltaCerealesPrueba: species and harvest are inserted last, so
// they replace any entry of the same name in `otras`.
qint64 OrigenPrueba(const QString& tabla, const QString& clave, int especie, const QString& cosecha,
                    const QMap<QString, QVariant>& otras = {}) {
    QMap<QString, QVariant> m = otras;
    m.insert(QStringLiteral("OnccaEspecieId"), especie);
    m.insert(QStringLiteral("Cosecha"), cosecha);
    return crearFila(tabla, clave, m);
}

} // namespace

void crearTipoMovimiento(int id, const QString& nombre) {
    crearFila(QStringLiteral("TiposMovimientos"), QStringLiteral("TipoMovimientoId"),
              {{QStringLiteral("TipoMovimientoId"), id}, {QStringLiteral("Nombre"), nombre}});
}

qint64 crearContrato(const ContratoPrueba& c) {
    return AltaCerealesPrueba(QStringLiteral("Contratos"), QStringLiteral("ContratoId"), c.columnas,
                              {{QStringLiteral("Cumplido"), 0}, {QStringLiteral("Recibido"), 0}, {QStringLiteral("Exportacion"), 0}});
}

qint64 crearFijacion(const FijacionPrueba& f) {
    return AltaCerealesPrueba(QStringLiteral("Fijaciones"), QStringLiteral("FijacionId"), f.columnas);
}

qint64 crearComprobanteCorredor(const ComprobanteCorredorPrueba& c) {
    return AltaCerealesPrueba(QStringLiteral("ComprobantesCorredor"), QStringLiteral("ComprobanteCorredorId"), c.columnas);
}

qint64 crearMovimientoKg(const MovimientoKgPrueba& m) {
    return AltaCerealesPrueba(QStringLiteral("CtaCteKg"), QStringLiteral("CtaCteKgId"), m.columnas,
                              {{QStringLiteral("confirmado"), 0}, {QStringLiteral("borrado"), 0}});
}

// A depositor of 0 is stored as the number 0, not as null, unlike the subaccount 0 in
// crearMovimientoSubCuenta.
qint64 crearCertificadoDeposito(int especie, const QString& cosecha, qint64 depositante) {
    return OrigenPrueba(QStringLiteral("CertificadosDeposito"), QStringLiteral("CertificadoDepositoId"), especie, cosecha,
                        {{QStringLiteral("DepositanteId"), depositante}});
}

qint64 crearRT(int especie, const QString& cosecha, qint64 depositante, qint64 receptor, bool retira) {
    return OrigenPrueba(QStringLiteral("RT"), QStringLiteral("RTId"), especie, cosecha,
                        {{QStringLiteral("DepositanteId"), depositante}, {QStringLiteral("ReceptorId"), receptor},
                         {QStringLiteral("Retira"), retira ? 1 : 0}});
}

qint64 crearBoleto(int especie, const QString& cosecha, qint64 productor) {
    return OrigenPrueba(QStringLiteral("Boletos"), QStringLiteral("BoletoId"), especie, cosecha,
                        {{QStringLiteral("ProductorId"), productor}, {QStringLiteral("BOLETOESTADOID"), 1}});
}

qint64 crearTransfCta(int especie, const QString& cosecha) {
    return OrigenPrueba(QStringLiteral("TransfCtas"), QStringLiteral("TransfCtaId"), especie, cosecha);
}

qint64 crearMovimientoProductor(const MovimientoProductorPrueba& m) {
    return AltaCerealesPrueba(QStringLiteral("CtaCteProductores"), QStringLiteral("CtaCteProductorId"), m.columnas,
                              {{QStringLiteral("borrado"), 0}});
}

// Written with its own INSERT instead of crearFila, so no key comes back. The values are bound by
// position and must follow the column list: `origen` is bound last, although it comes before the
// date among the parameters.
void crearMovimientoSubCuenta(qint64 productor, qint64 subCuenta, int clase, qint64 origen, const QDate& fecha,
                              const QVariant& debe, const QVariant& haber) {
    basConexiones::EjecutarDirecto(QStringLiteral("INSERT INTO CtaCteSubCta (Clienteid, SubCtaId, TipoMovimientoId, Fecha, Debe, Haber, "
                                                  "IdTablaOrigen) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                   {productor, subCuenta == 0 ? QVariant() : QVariant(subCuenta), clase,
                                    QDateTime(fecha, QTime(0, 0)), debe, haber, origen});
}

// QStringList::value gives an empty text for a missing argument, which converts to 0: without
// <veces> the loop does nothing and the result is still 0.
int HijoCereales(const QStringList& a) {
    const int veces = a.value(3).toInt();
    const qint64 contrato = a.value(4).toLongLong();
    for (int i = 1; i <= veces; ++i) {
        basConexiones::Transaccion t;
        // The number and the kilos both grow with the round, which makes each delivery
        // recognisable: with <veces> 3 they are 1, 2, 3 and 1000, 2000, 3000.
        const qint64 id = clsCtaCteKg().GrabarEntrega({contrato, QDate(2024, 3, 1), 1, i, Importe(1000 * i), 0});
        t.Commit();
        // Printed after the Commit, so a parent that reads the line knows that delivery is already
        // committed. The flush matters because stdout is normally held in a buffer when it goes to
        // a pipe.
        std::printf("k %lld\n", static_cast<long long>(id));
        std::fflush(stdout);
    }
    return 0;
}


// Only fills the object; nothing is recorded until the caller runs grabar(). That gap is what lets
// HijoCartasPorte replace single columns, such as the applied kilos, before recording.
void cargarCartaNueva(ClsCartasPorte& cp, int tipo, qint64 nro, qint64 productor, qint64 contrato) {
    cp.Agregar();
    const auto poner = [&](const char* c, const QVariant& v) { cp.GetStructure().Fields(QLatin1String(c)).SetValue(v); };
    // Takes the day first and then the month, always in 2024: dia(30, 4) is 30 April at midnight.
    const auto dia = [](int d, int m) { return QDateTime(QDate(2024, m, d), QTime(0, 0)); };
    poner("TipoCartaPorte", tipo);
    poner("Prefijo", 1);
    poner("Nro", nro);
    poner("FEmision", dia(15, 3));
    poner("Fvto", dia(30, 4));
    poner("CEE", QStringLiteral("12345678901234"));
    poner("ARANCEL", 12);
    poner("Tarifa", 1500);
    poner("KMRecorrer", 300);
    poner("ONCCAEspecieId", 2);
    poner("Cosecha", QStringLiteral("2023/2024"));
    // A 0 becomes a null value, so the letter has no producer at all instead of one with key 0.
    // The contract below follows the same rule.
    poner("ProductorId", productor == 0 ? QVariant() : QVariant(productor));
    poner("ContratoId", contrato == 0 ? QVariant() : QVariant(contrato));
    // The weights agree with each other: 40000 gross less 15000 tare gives 25000 net, and less 200
    // of losses gives the 24800 applied. Whoever changes one should keep the others in step.
    poner("PesoBrutoDescarga", 40000);
    poner("PesoTaraDescarga", 15000);
    poner("PesoNetoDescarga", 25000);
    poner("TotalMermas", 200);
    poner("Kgnetosaplic", 24800);
    poner("PesoNetoCarga", 25500);
    poner("borrado", 0);
    // The quality rows are addressed by number, starting at 1. The second is given a quality but
    // no Pje, so both shapes are covered.
    cp.SetCamposA(1, QStringLiteral("OnccaCalidadId"), 1);
    cp.SetCamposA(1, QStringLiteral("Pje"), QStringLiteral("1.5"));
    cp.SetCamposA(2, QStringLiteral("OnccaCalidadId"), 2);
}

namespace {

void AvisarCP(const QString& texto) {
    std::printf("%s\n", texto.toUtf8().constData());
    std::fflush(stdout);
}

// Looks for the file every 2 ms with no time limit, so the parent has to create it or end the
// child.
void EsperarSenalCP(const QString& senal) {
    while (!QFileInfo::exists(senal)) QThread::msleep(2);
}

} // namespace

// The system object and the dialogs are put in place before any letter is created. A mode that
// matches no branch does nothing and also returns 0.
int HijoCartasPorte(const QStringList& a) {
    SetSistema(std::make_unique<clsSistema>());
    Sistema().AbrirRs();
    Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
    const QString modo = a.value(3);
    if (modo == QLatin1String("una")) {
        ClsCartasPorte cp;
        cargarCartaNueva(cp, 2, a.value(4).toLongLong(), a.value(5).toLongLong(), a.value(6).toLongLong());
        // Announced once the letter is fully loaded. A parent can bring several children to this
        // point and release them with one file, leaving just the recording to compete.
        AvisarCP(QStringLiteral("listo"));
        EsperarSenalCP(a.value(7));
        try {
            cp.grabar();
            AvisarCP(QStringLiteral("grabado"));
        } catch (const ErrorErp& e) {
            // The two-argument form of arg() replaces both marks in one pass, so a "%2" inside the
            // error's source is not taken for a mark.
            AvisarCP(QStringLiteral("rechazado %1|%2").arg(e.Source, e.Description));
        }
    } else if (modo == QLatin1String("adelanto")) {
        ClsCartasPorte cp;
        // The letter is read before the signal, so whatever another process writes during the wait
        // comes after this read.
        cp.GetByKey(a.value(4).toLongLong());
        AvisarCP(QStringLiteral("listo"));
        EsperarSenalCP(a.value(5));
        cp.grabarAdelantoCaja();
        AvisarCP(QStringLiteral("ok %1").arg(cp.Campos(QStringLiteral("movcaja1id")).toLongLong()));
    } else if (modo == QLatin1String("corte")) {
        Opciones::Activar(QStringLiteral("InstTransportistaAdelantos"));
        const qint64 productor = a.value(4).toLongLong(), transportista = a.value(5).toLongLong(), contrato = a.value(6).toLongLong();
        // Evaluated from left to right: a clock of 1710512345678 ms leaves 12345678, times 10
        // gives 123456780, and the letters are numbered from 123456781 on.
        const qint64 inicio = QDateTime::currentMSecsSinceEpoch() % 100000000 * 10;   // números distintos en cada hijo
        // Has no exit of its own: it runs until the process is killed or an exception leaves it.
        // The line is printed after grabar() returns, so each printed key was recorded, while the
        // last letter recorded may lack its line.
        for (qint64 i = 1;; ++i) {
            ClsCartasPorte cp;
            cargarCartaNueva(cp, 2, inicio + i, productor, contrato);
            cp.SetCampos(QStringLiteral("AdelantoPesos"), 1000 + i);
            cp.SetCampos(QStringLiteral("TransportistaId"), transportista);
            cp.grabar();
            AvisarCP(QStringLiteral("ok %1").arg(cp.Campos(QStringLiteral("CartaPorteId")).toLongLong()));
        }
    } else if (modo == QLatin1String("derivadas")) {
        // Sin parar: una carta de clase 2 de 10.000 kg, su cambio de destino, una transferencia de
        // 4.000 kg de la copia al otro contrato y su anulación; "ok <copia>" por cada vuelta entera.
        const qint64 productor = a.value(4).toLongLong(), contrato = a.value(5).toLongLong(), destino = a.value(6).toLongLong(),
                     planta = a.value(7).toLongLong();
        const qint64 inicio = QDateTime::currentMSecsSinceEpoch() % 100000000 * 10;
        for (qint64 i = 1;; ++i) {
            ClsCartasPorte cp;
            cargarCartaNueva(cp, 2, inicio + i, productor, contrato);
            // Replaces the 24800 that cargarCartaNueva loaded, so that the transfer below works on
            // round figures.
            cp.SetCampos(QStringLiteral("Kgnetosaplic"), 10000);
            cp.grabar();
            cp.GrabarCambioDestino(planta, 1);
            // Has to be read after GrabarCambioDestino: from then on the object's key is taken as
            // that of the copy, and the transfer is made on it.
            const qint64 copia = cp.Campos(QStringLiteral("CartaPorteId")).toLongLong();
            clsCtaCteKg kg;
            // Moves 4000 of the 10000 kilos from the contract to the destination; the 6000 is what
            // is left over.
            kg.GrabarTransferencias({{QDate(2024, 3, 15), contrato, destino, Importe(4000), Importe(6000), copia}}, contrato, destino);
            // The key of the transfer is looked up by its letter. Each round makes a new copy, so
            // the highest key for that copy is the transfer just recorded.
            Recordset t = basConexiones::GetRs(QStringLiteral("SELECT MAX(TransferenciaId) FROM Transferencias WHERE CartaPorteId = ?"), {copia});
            kg.AnularTransferencia(t.Valor(0).toLongLong());
            AvisarCP(QStringLiteral("ok %1").arg(copia));
        }
    }
    // Reached by the modes that end; the two endless ones never get here.
    SetSistema(nullptr);
    return 0;
}

void crearPlantillaRomaneo(const QString& archivo) {
    // The fields are created in this order, so moving a name moves its column in the file. DBF
    // field names hold at most 10 characters, and the longest here use all 10.
    const QStringList nombres = {
        "CodPlanta", "CodProduct", "NomProduct", "CodCereal", "cosecha", "NomCereal", "CodMovim", "FecTicket", "CodTicket", "LetTicket",
        "DigTicket", "NroTicket", "CodRoeRos", "LetRoeRos", "digroeros", "Nroroeros", "correlcere", "CodEmpresa", "codCamion", "marcacha",
        "patencha", "patenaco", "chofer", "kmstierra", "kmsasfalto", "bolsas", "Bruto", "Tara", "Neto", "PorHum", "CoeHum", "MerHum",
        "PorZar", "MerZar", "porext", "merext", "pordan", "merdan", "taraenvase", "Netoneto", "Observa1", "Observa2", "Observa3", "tubo",
        "celda", "galpon", "horaentra", "turno", "HoraSalid", "Ejercicio", "Anulado", "Fechentra", "FechSalid", "Completo", "Impreso",
        "CodRoeRosC", "LetRoeRosC", "DigRoeRosc", "Nroroerosc", "campo", "codtique", "lettique", "digtique", "proceden", "nrotique",
        "clasecomp", "nrocomp", "Extra1", "Extra2"};
    QList<TablaDbf::Campo> campos;
    for (const QString& n : nombres) {
        // Each field starts as text of 50 and the exceptions change it. The names are compared
        // exactly, so "Neto" becomes a number while "Netoneto" and "Tara" stay text.
        TablaDbf::Campo c;
        c.nombre = n;
        c.tipo = 'C';
        c.largo = 50;
        if (n == "FecTicket") {
            c.tipo = 'D';
            c.largo = 8;
        } else if (n == "Bruto" || n == "Neto" || n == "Extra2") {
            c.tipo = 'N';
            c.largo = 10;
        }
        campos << c;
    }
    TablaDbf::Crear(archivo, campos);
}

// Imports the same path with a fresh object each time and never returns, so the parent must end
// it. A printed number means that many imports have finished.
int HijoIntercambioCartas(const QStringList& a) {
    SetSistema(std::make_unique<clsSistema>());
    Sistema().AbrirRs();
    Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
    for (qint64 i = 1;; ++i) {
        ClsCartasPorte().ImportarCP(a.value(3));
        std::printf("ok %lld\n", static_cast<long long>(i));
        std::fflush(stdout);
    }
}
