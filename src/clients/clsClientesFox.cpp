// La parte cargada a la tabla de cuentas `mctacli` de la contabilidad anterior (FoxPro): por los
// campos de RelacionFox (ExportarPadron) o por los campos fijos de dos instalaciones (exportarfox,
// exportarfoxQuintara). La tabla se lee y se escribe en el archivo .dbf mismo (TablaDbf).
#include "clsClientes.h"
#include "core/base/CursorEspera.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/Esquema.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "platform/TablaDbf.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

const QString TablaCuentasFox = QStringLiteral("mctacli");
// Una fecha vacía de la tabla se guarda como el día 1 (31/12/1899).
const QVariant FechaVaciaFox = 1;

// La tabla de cuentas de una carpeta (una ruta con letra de unidad de los datos de la instalación).
TablaDbf AbrirCuentasFox(const QString& carpeta) {
    const QString local = basGeneral::RutaLocal(carpeta);
    const QString archivo = TablaDbf::Ubicar(local, TablaCuentasFox);
    if (archivo.isEmpty())
        throw ErrorErp(Err::RutaInvalida, QStringLiteral("No se encuentra la tabla %1 en la carpeta %2")
                                              .arg(TablaCuentasFox, QDir::toNativeSeparators(local)));
    return TablaDbf::Abrir(archivo);
}

// El código de la cuenta en la contabilidad anterior: las últimas seis cifras del número de
// cuenta, con ceros a la izquierda.
QString CodigoFox(const QVariant& nroCtaCte) {
    return QString::number(nroCtaCte.toLongLong()).right(6).rightJustified(6, QLatin1Char('0'));
}

// Un texto de la base (Null vacío) sin los blancos de los extremos, cortado a `largo` (0 = entero).
QString TextoFox(const QVariant& v, int largo = 0) {
    const QString t = v.isNull() ? QString() : Formato::Texto(v).trimmed();
    return largo > 0 ? t.left(largo) : t;
}

// Una fecha como "dd/mm/yy".
QString FechaCortaFox(const QVariant& v) { return v.toDateTime().date().toString(QStringLiteral("dd/MM/yy")); }

// ---------------------------------------------------------------- campos de RelacionFox

// Una fila de RelacionFox con sus nombres ya comprobados contra el esquema.
struct RelacionFox {
    int fila = 0;
    QString campoFox, campoSql, tabla, tablaBusqueda, campo, formato;
    QVariant valorAlta, verdadero, falso;
    bool conFormato = false;
    int largo = 0;
    int tipoFuente = Ado::adEmpty;   // el tipo de la columna de donde sale el valor
};

// La estructura de una tabla del esquema de la empresa por su nombre (que viene de la tabla de
// configuración: solo una tabla que el esquema crea entra en el SQL).
Recordset EstructuraFox(const QString& tabla, int fila) {
    const QString declarada = Esquema::TablaDeclarada(tabla);
    if (declarada.isEmpty())
        throw ErrorErp::Negocio(QStringLiteral("La fila %1 de RelacionFox nombra la tabla %2, que no existe").arg(fila).arg(tabla));
    return basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(declarada));
}

// El nombre declarado de una columna de la tabla (por la estructura leída); un mensaje si no la tiene.
QString ColumnaFox(const Recordset& estructura, const QString& tabla, const QString& columna, int fila, int* tipo = nullptr) {
    const int i = columna.isEmpty() ? -1 : estructura.Indice(columna);
    if (i < 0)
        throw ErrorErp::Negocio(QStringLiteral("La fila %1 de RelacionFox nombra la columna %2, que la tabla %3 no tiene")
                                    .arg(fila)
                                    .arg(columna.isEmpty() ? QStringLiteral("(vacía)") : columna, tabla));
    if (tipo) *tipo = estructura.Info(i).Type;
    return estructura.Info(i).Name;
}

QString TextoRelacionFox(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// Lee RelacionFox en su orden y comprueba cada tabla y columna que nombra.
QList<RelacionFox> LeerRelacionFox(const Recordset& clientes) {
    QList<RelacionFox> l;
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT * FROM RelacionFox ORDER BY 1"));
    for (; !r.Eof(); r.MoveNext()) {
        RelacionFox m;
        m.fila = r.Valor(0).toInt();
        m.campoFox = TextoRelacionFox(r.Valor(QStringLiteral("CAMPOFOX")));
        m.campoSql = TextoRelacionFox(r.Valor(QStringLiteral("campoSQL")));
        m.tabla = TextoRelacionFox(r.Valor(QStringLiteral("Tabla")));
        m.tablaBusqueda = TextoRelacionFox(r.Valor(QStringLiteral("TablaBusqueda")));
        m.campo = TextoRelacionFox(r.Valor(QStringLiteral("campo")));
        m.valorAlta = r.Valor(QStringLiteral("VALORALTA"));
        m.verdadero = r.Valor(QStringLiteral("valorverdadero"));
        m.falso = r.Valor(QStringLiteral("valorfalse"));
        m.conFormato = !r.Valor(QStringLiteral("formato")).isNull();
        m.formato = r.Valor(QStringLiteral("formato")).toString();
        m.largo = r.Valor(QStringLiteral("Longitud")).toInt();
        if (m.campoFox.isEmpty())
            throw ErrorErp::Negocio(QStringLiteral("La fila %1 de RelacionFox no nombra el campo de la tabla %2").arg(m.fila).arg(TablaCuentasFox));
        if (!m.campoSql.isEmpty()) {
            const QString nombreClientes = QStringLiteral("Clientes");
            if (!m.tabla.isEmpty()) {
                const Recordset t = EstructuraFox(m.tabla, m.fila);
                m.tabla = Esquema::TablaDeclarada(m.tabla);
                m.campoSql = ColumnaFox(t, m.tabla, m.campoSql, m.fila, &m.tipoFuente);
                m.campo = ColumnaFox(t, m.tabla, m.campo, m.fila);
            }
            if (!m.tablaBusqueda.isEmpty()) {
                const Recordset t = EstructuraFox(m.tablaBusqueda, m.fila);
                m.tablaBusqueda = Esquema::TablaDeclarada(m.tablaBusqueda);
                ColumnaFox(t, m.tablaBusqueda, QStringLiteral("ClienteId"), m.fila);
                if (m.tabla.isEmpty()) m.campoSql = ColumnaFox(t, m.tablaBusqueda, m.campoSql, m.fila, &m.tipoFuente);
                else m.campo = ColumnaFox(t, m.tablaBusqueda, m.campo, m.fila);
            } else if (!m.tabla.isEmpty()) {
                ColumnaFox(clientes, nombreClientes, m.campo, m.fila);   // la columna de la parte que elige la fila
            } else {
                m.campoSql = ColumnaFox(clientes, nombreClientes, m.campoSql, m.fila, &m.tipoFuente);
            }
        }
        l << m;
    }
    return l;
}

// El valor de un campo de mctacli por su fila de RelacionFox.
QVariant ValorRelacionFox(const RelacionFox& m, const Recordset& parte, bool alta, const TablaDbf& t, bool* escribir) {
    *escribir = true;
    const int largo = qMax(0, m.largo);
    // Sin valor: con formato, blancos; sin formato, el 1 de una fecha vacía o 0.
    const QVariant vacio = m.conFormato ? QVariant(QString(largo, QLatin1Char(' ')))
                                        : (Ado::EsFecha(m.tipoFuente) ? FechaVaciaFox : QVariant(0));
    // Un valor escrito: los lógicos por sus textos; los demás por el formato.
    auto escrito = [&](const QVariant& v, int tipo) -> QVariant {
        if (v.isNull()) return {};
        if (tipo == Ado::adBoolean) return v.toBool() ? m.verdadero : m.falso;
        if (!m.conFormato) return v;
        const QString texto = Formato::Texto(v);
        if (m.formato == QLatin1String("0")) return texto.trimmed().rightJustified(largo, QLatin1Char('0'));
        return texto.left(largo);
    };
    if (m.campoSql.isEmpty()) {
        if (m.valorAlta.isNull()) {
            if (m.conFormato) return QString(largo, QLatin1Char(' '));
            return t.CampoDe(m.campoFox).tipo == 'D' ? FechaVaciaFox : QVariant(QStringLiteral(""));
        }
        *escribir = alta;   // la constante solo para una parte que se está agregando
        return m.valorAlta;
    }
    if (m.tabla.isEmpty() && m.tablaBusqueda.isEmpty()) {
        const QVariant v = parte.Valor(m.campoSql);
        return v.isNull() ? vacio : escrito(v, m.tipoFuente);
    }
    const qint64 clienteId = parte.Valor(QStringLiteral("ClienteId")).toLongLong();
    QVariant clave;
    if (!m.tablaBusqueda.isEmpty()) {
        // La primera fila de la parte en su tabla.
        Recordset filas = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 WHERE ClienteId = ? ORDER BY 1").arg(m.tablaBusqueda),
                                               {clienteId});
        if (filas.RecordCount() == 0) return vacio;
        if (m.tabla.isEmpty()) {
            const QVariant v = filas.Valor(m.campoSql);
            return v.isNull() ? vacio : escrito(v, m.tipoFuente);
        }
        clave = filas.Valor(m.campo);
        if (clave.isNull()) return vacio;
    } else {
        clave = parte.Valor(m.campo);
        if (clave.isNull()) return m.conFormato ? QVariant(QString(largo, m.formato.isEmpty() ? QLatin1Char(' ') : m.formato.at(0))) : vacio;
    }
    // La fila de la tabla de consulta que elige la clave; sin ella, sin valor.
    Recordset fila = basConexiones::GetRs(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY 1").arg(m.tabla, m.campo) +
                                              basConexiones::Limite(1),
                                          {clave});
    if (fila.RecordCount() == 0) return vacio;
    const QVariant v = fila.Valor(m.campoSql);
    if (!m.tablaBusqueda.isEmpty() && v.isNull()) return vacio;
    return escrito(v, m.tipoFuente);
}

// ---------------------------------------------------------------- campos fijos

enum class VarianteFox { Cuentas, Quintara };

// La parte por su número de cuenta, con los códigos de sus tablas de referencia. Las tablas sin
// columna de código (documentos, condiciones de ganancias e ingresos brutos) dan su clave.
Recordset ParteFox(const QVariant& nroCtaCte) {
    return basConexiones::GetRs(
        QStringLiteral("SELECT c.*, cat.Codigo AS CodigoCategoria, r.Codigo AS CodigoResponsable, p.Codigo AS CodigoProvincia "
                       "FROM Clientes c LEFT JOIN Categorias cat ON c.CategoriaId = cat.CategoriaId "
                       "LEFT JOIN AFIPResponsables r ON c.AFIPResponsableId = r.AFIPResponsableId "
                       "LEFT JOIN AFIPProvincias p ON c.AFIPProvinciaId = p.AFIPProvinciaId "
                       "WHERE c.NroCtaCte = ? ORDER BY c.ClienteId") +
            basConexiones::Limite(1),
        {nroCtaCte});
}

void CamposFijosFox(TablaDbf& t, qint64 r, Recordset& p, VarianteFox variante) {
    const bool quintara = variante == VarianteFox::Quintara;
    auto poner = [&](const char* campo, const QVariant& v) { t.Escribir(r, QString::fromLatin1(campo), v); };
    auto col = [&](const char* c) { return p.Valor(QString::fromLatin1(c)); };
    auto fechaO1 = [&](const char* c, bool corta) -> QVariant {
        const QVariant v = col(c);
        if (v.isNull()) return FechaVaciaFox;
        return corta ? QVariant(FechaCortaFox(v)) : v;
    };
    const QString vacio = QStringLiteral("");

    poner("CODIGO", CodigoFox(col("NroCtaCte")));
    poner("NOMBRE", TextoFox(col("Nombre"), 40));
    poner("DOMICILIO", quintara && col("Calle").isNull() ? QVariant() : QVariant(TextoFox(col("Calle"), 30)));
    poner("Localidad", TextoFox(col("Localidad"), 30));
    poner("nrocasa", col("Nro").isNull() ? QVariant(0)
                                         : QVariant(QString::number(col("Nro").toLongLong()).right(4).trimmed().rightJustified(4, QLatin1Char('0'))));
    poner("piso", TextoFox(col("Piso")));
    poner("Depto", TextoFox(col("Dpto")));
    poner("TipoDocu", TextoFox(col("AFIPDocumentoId")));
    poner("cuit", TextoFox(col("CUIT")));
    poner("INGBRUTO", TextoFox(col("IngBrutosNro")));
    poner("codpostal", TextoFox(col("CodPostal")));
    poner("provincia", TextoFox(col("CodigoProvincia")));
    poner("INSGANAN", TextoFox(col("GanaciasCondicionId")));
    poner("dni", TextoFox(col("NroDoc")));
    if (quintara) {
        const QVariant id = col("AFIPResponsableId");
        poner("TIPORESP", id.isNull() ? vacio
                          : id.toLongLong() == 1 ? TextoFox(col("CodigoResponsable"))
                                                 : (QStringLiteral("0") + QString::number(id.toLongLong() - 1)).trimmed());
        const QString codigo = col("CodigoCategoria").toString();
        poner("categoria", codigo.right(2));
    } else {
        poner("TIPORESP", TextoFox(col("CodigoResponsable")));
        poner("categoria", TextoFox(col("CodigoCategoria")).right(2));
    }
    poner("TE", TextoFox(col("Tel1"), 15));
    poner("TE1", TextoFox(col("Tel2"), 15));
    poner("Fax", TextoFox(col("Fax"), 15));
    poner("email", TextoFox(col("Email"), 40));
    for (const char* c : {"Email1", "CALCINTER", "TIPCOMPROB", "PRECOMPROB", "LETCOMPROB", "CODCLICOMB", "REGIMENGS", "inssagpya", "TIPODOC"})
        poner(c, vacio);
    poner("VTOGANAN", fechaO1("GanFVtoInscripcion", !quintara));
    poner("VTOINGBRU", fechaO1("IBFVtoInscripcion", !quintara));
    if (quintara) poner("INSINGBRU", TextoFox(col("IngBrutosCondicionId")));
    else poner("INSINGBRU", col("IngBrutosAlicuota0").toBool() ? QStringLiteral("S") : QStringLiteral("N"));
    poner("INSREGPROD", col("InscriptoRFOGL").toLongLong() != 0 ? QStringLiteral("S") : QStringLiteral("N"));
    poner("FECULTMOV", fechaO1("FUltimaModif", false));
    if (quintara) {
        poner("FECHAAPER", fechaO1("FAlta", true));
        poner("FECHABAJA", FechaVaciaFox);
    } else {
        poner("FECAPER", fechaO1("FAlta", false));
        const QVariant fbaja = col("FBaja");
        poner("FECBAJA", fbaja.isNull() || fbaja.toDateTime().date().year() < 1990 ? FechaVaciaFox : QVariant(FechaCortaFox(fbaja)));
    }
    poner("POREXCLU", col("PjeExclusion").isNull() ? QVariant(0) : col("PjeExclusion"));
    poner("VTOEXCLU", fechaO1("FVtoExclusion", false));
    poner("BOLEXCLU", TextoFox(col("BoletinExclusion")));
    poner("VTOREGPROD", FechaVaciaFox);
    poner("FECULTINT", FechaVaciaFox);

    const qint64 clienteId = col("ClienteId").toLongLong();
    if (quintara) {
        poner("CPA", TextoFox(col("CPA")));
        poner("Catego", col("CodigoCategoria").toString().left(3));
        for (const char* c : {"CBU", "NROCTABCO", "NROSUCBCO", "NROBANCO", "NOMSUCBCO", "NOMBANCO", "TIPOCTABCO", "BOLSACERE", "Site", "Zona",
                              "CODPROVINC", "CODLOCALID", "CODDEPARTA"})
            poner(c, vacio);
        return;
    }

    // La cuenta bancaria (la de cereales primero).
    Recordset banco = basConexiones::GetRs(
        QStringLiteral("SELECT b.CBU, b.BancoId, b.Sucursal, b.NroCuenta, b.TipoCtaBancariaId, n.Nombre AS banco "
                       "FROM ClientesCtasBancarias b INNER JOIN Bancos n ON b.BancoId = n.BancoId WHERE b.ClienteId = ? "
                       "ORDER BY b.Cereales DESC, b.ClienteCtaBancariaId") +
            basConexiones::Limite(1),
        {clienteId});
    if (banco.RecordCount() == 0) {
        for (const char* c : {"CBU", "nahorro", "nctacte", "NROSUCBCO", "NROBANCO", "NOMSUCBCO", "NOMBANCO"}) poner(c, vacio);
    } else {
        const QString cuenta = TextoFox(banco.Valor(QStringLiteral("NroCuenta")));
        const bool corriente = banco.Valor(QStringLiteral("TipoCtaBancariaId")).toLongLong() == 1;
        poner("CBU", TextoFox(banco.Valor(QStringLiteral("CBU"))));
        poner("nctacte", corriente ? cuenta : vacio);
        poner("nahorro", corriente ? vacio : cuenta);
        poner("NROSUCBCO", TextoFox(banco.Valor(QStringLiteral("Sucursal"))).right(3));
        poner("NROBANCO", TextoFox(banco.Valor(QStringLiteral("BancoId"))).left(3));
        poner("NOMSUCBCO", vacio);
        poner("NOMBANCO", TextoFox(banco.Valor(QStringLiteral("banco"))));
    }

    // La inscripción en el registro de granos.
    if (Opcion(QStringLiteral("FoxBolCereal"))) {
        poner("BOLCEREAL", vacio);
    } else {
        const qint64 derecho = col("ONCCADerechoRegId").toLongLong();
        poner("BOLSACERE", derecho == 1 ? QStringLiteral("C") : derecho == 2 ? QStringLiteral("I") : QStringLiteral(" "));
    }

    // El establecimiento (el domicilio fiscal primero), con su localidad y partido de la ONCCA.
    Recordset campo = basConexiones::GetRs(
        QStringLiteral("SELECT l.ONCCAProvinciaId, l.ONCCALocalidadId, l.ONCCAPartidoId, pa.Nombre AS partido FROM ClientesCampos cc "
                       "INNER JOIN ONCCALocalidades l ON cc.ONCCALocalidadId = l.ONCCALocalidadId "
                       "INNER JOIN ONCCAPartidos pa ON l.ONCCAPartidoId = pa.ONCCAPartidoId WHERE cc.ClienteId = ? "
                       "ORDER BY cc.EsDomicilioFiscal DESC, cc.ClienteCampoId") +
            basConexiones::Limite(1),
        {clienteId});
    const char* partido = Opcion(QStringLiteral("FoxDptoConCampo")) ? "onccadpto" : "onccapart";
    if (campo.RecordCount() == 0) {
        for (const char* c : {"onccapcia", "onccaloca", "departam"}) poner(c, vacio);
        poner(Opcion(QStringLiteral("FoxDptoSinCampo")) ? "onccadpto" : "onccapart", vacio);
    } else {
        auto relleno = [&](const char* c, int n) { return TextoFox(campo.Valor(QString::fromLatin1(c))).rightJustified(n, QLatin1Char('0')); };
        poner("onccapcia", relleno("ONCCAProvinciaId", 3));
        poner("onccaloca", relleno("ONCCALocalidadId", 5));
        poner(partido, relleno("ONCCAPartidoId", 5));
        poner("departam", TextoFox(campo.Valor(QStringLiteral("partido"))).left(25));
    }
    if (Opcion(QStringLiteral("FoxCodLugar")))
        poner("CODLUGAR", col("RubroID").toLongLong() == 0 ? QStringLiteral(" ") : QStringLiteral("1"));
    if (Opcion(QStringLiteral("FoxCai"))) poner("CAI", TextoFox(col("cai")));
}

// El registro de la cuenta (codigo sin los blancos de la izquierda), o uno nuevo con los cinco
// saldos en 0. -1 si no está y no se pide agregarlo.
qint64 RegistroFijoFox(TablaDbf& t, const QString& codigo, bool agregar) {
    const int i = t.IndiceCampo(QStringLiteral("CODIGO"));
    if (i < 0) t.CampoDe(QStringLiteral("CODIGO"));   // lanza
    qint64 r = t.Buscar([&](qint64 reg) {
        QString v = t.Valor(reg, i).toString();
        while (v.startsWith(QLatin1Char(' '))) v.remove(0, 1);
        return v == codigo;
    });
    if (r >= 0 || !agregar) return r;
    r = t.Agregar();
    for (const char* c : {"saldo", "SALDOAN", "SALDOVDO", "SALDOVDOAN", "Intereses"}) t.Escribir(r, QString::fromLatin1(c), 0);
    return r;
}

} // namespace

// ---- 38: por los campos de RelacionFox

void clsClientes::ExportarPadron() {
    try {
        CursorEspera reloj;
        if (ClaveActual() == 0) throw ErrorErp::Negocio(QStringLiteral("No hay ninguna parte cargada para exportar"));
        const QList<RelacionFox> relacion = LeerRelacionFox(rs_);
        TablaDbf t = AbrirCuentasFox(QStringLiteral("C:\\"));
        const QString codigo = CodigoFox(rs_.Valor(QStringLiteral("NroCtaCte")));
        qint64 r = t.Buscar(QStringLiteral("CODIGO"), codigo);
        if (r < 0) r = t.Agregar();
        for (const RelacionFox& m : relacion) {
            bool escribir = true;
            const QVariant v = ValorRelacionFox(m, rs_, mblnAlta, t, &escribir);
            if (escribir) t.Escribir(r, m.campoFox, v);
        }
        t.Grabar();
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.ExportarPadron"))
}

// ---- 37 y 45: campos fijos

void clsClientes::exportarfox() {
    try {
        CursorEspera reloj;
        if (ClaveActual() == 0) throw ErrorErp::Negocio(QStringLiteral("No hay ninguna parte cargada para exportar"));
        Recordset p = ParteFox(rs_.Valor(QStringLiteral("NroCtaCte")));
        if (p.RecordCount() == 0) throw ErrorErp::Negocio(QStringLiteral("La parte no está grabada"));
        const QString carpeta = (HaySistema() ? Sistema().Campos(QStringLiteral("RutaFox")).toString().trimmed() : QString()) +
                                QStringLiteral("\\CtaCte");
        TablaDbf t = AbrirCuentasFox(carpeta);
        const qint64 r = RegistroFijoFox(t, CodigoFox(p.Valor(QStringLiteral("NroCtaCte"))), true);
        CamposFijosFox(t, r, p, VarianteFox::Cuentas);
        t.Grabar();
        basUsuarios::MostrarMensaje(QStringLiteral("Operacion realizada con exito"), Dialogos::Informacion);
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.exportarfox"))
}

void clsClientes::exportarfoxQuintara() {
    try {
        CursorEspera reloj;
        if (ClaveActual() == 0) throw ErrorErp::Negocio(QStringLiteral("No hay ninguna parte cargada para exportar"));
        Recordset p = ParteFox(rs_.Valor(QStringLiteral("NroCtaCte")));
        if (p.RecordCount() == 0) throw ErrorErp::Negocio(QStringLiteral("La parte no está grabada"));
        TablaDbf t = AbrirCuentasFox(QStringLiteral("z:\\"));
        const bool baja = p.Valor(QStringLiteral("Baja")).toBool();
        // Una parte dada de baja se borra de la contabilidad anterior (no se agrega para borrarla).
        const qint64 r = RegistroFijoFox(t, CodigoFox(p.Valor(QStringLiteral("NroCtaCte"))), !baja);
        if (baja) {
            if (r >= 0) t.Borrar(r);
        } else {
            CamposFijosFox(t, r, p, VarianteFox::Quintara);
        }
        t.Grabar();

        // La contabilidad anterior reindexa su tabla con su propio comando; no se lo espera.
        const QString comando = basGeneral::RutaLocal(
            basGeneral::OpcionInstalacion(QStringLiteral("ComandoReindexar"), QStringLiteral("z:\\reindex.bat")));
        if (!QProcess::startDetached(comando, {}, QFileInfo(comando).absolutePath()))
            throw ErrorErp::Negocio(QStringLiteral("La cuenta se exportó, pero no se pudo iniciar el comando de reindexación ") +
                                    QDir::toNativeSeparators(comando));
    }
    ERP_RELANZAR(QStringLiteral("clsClientes.exportarfoxQuintara"))
}
