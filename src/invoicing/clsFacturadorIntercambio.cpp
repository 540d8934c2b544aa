// clsFacturador: los comprobantes de venta que se pasan entre dos instalaciones (de una sucursal a
// la casa central) en tres archivos de texto, cabeceras, renglones y totales: un registro por fila
// con los valores de todas las columnas de la tabla en su orden, separados por un tabulador.
//
// La exportación escribe los tres archivos juntos (temporales que reemplazan a los anteriores
// solo al terminar, con la fecha del día una sola vez para los tres). La importación agrega lo que
// falta en una sola transacción: una línea que no se lee deshace todo y lo dice con el archivo y la
// línea; una clave repetida en el mismo archivo entra una vez.
#include "clients/basArchivosPadron.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/LectorRenglones.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basGeneral.h"
#include "invoicing/clsFacturador.h"
#include "platform/ArchivoFijo.h"
#include "platform/CodigoPagina.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <vector>

using namespace basConexiones;

namespace {

const QString OpcionImportarDeSucursal = QStringLiteral("instImportarDeSucursal");

QString SelloIntercambio(const QDate& d) { return d.toString(QStringLiteral("ddMMyyyy")); }

// Los tipos de comprobante como los escribe quien llama ("'FC','NC'"), uno por uno para ligarlos.
QStringList TiposIntercambio(const QString& tipo) {
    QStringList tipos;
    static const QRegularExpression codigo(QStringLiteral("^[A-Za-z0-9]{1,2}$"));
    for (QString t : tipo.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        t = t.trimmed();
        if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\''))) t = t.mid(1, t.size() - 2).trimmed();
        if (!codigo.match(t).hasMatch())
            throw ErrorErp::Negocio(QStringLiteral("Tipo de comprobante no válido: %1").arg(t));
        tipos << t.toUpper();
    }
    if (tipos.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("Indique los tipos de comprobante a exportar"));
    return tipos;
}

// El registro de una fila: cada valor precedido por un tabulador solo cuando lo escrito hasta ahí
// no está vacío (los vacíos del principio no dejan campo).
QStringList CamposIntercambio(const Recordset& rs) {
    QStringList campos = basArchivosPadron::Campos(rs);
    while (!campos.isEmpty() && campos.first().isEmpty()) campos.removeFirst();
    return campos;
}

// Un archivo del juego a importar, con su nombre buscado sin distinguir mayúsculas.
QString BuscarArchivoIntercambio(const QString& carpeta, const QString& nombre) {
    const QDir dir(carpeta);
    for (const QString& f : dir.entryList(QDir::Files))
        if (f.compare(nombre, Qt::CaseInsensitive) == 0) return dir.filePath(f);
    return {};
}

// Lector de un archivo del juego, línea física por línea física (LectorRenglones: el archivo nunca
// está entero en memoria, y uno más grande de lo que el programa toma de una importación, o con una
// línea demasiado larga, es un mensaje que lo dice).
class LectorIntercambio {
public:
    LectorIntercambio(const QString& ruta, const QString& nombre) : nombre_(nombre) {
        if (ruta.isEmpty() || !l_.Abrir(ruta)) throw ErrorErp::Negocio(QStringLiteral("No se encuentra el archivo %1").arg(nombre));
    }
    bool Fin() { return l_.AlFinal(); }
    /// La línea siguiente sin su fin de línea; false al final del archivo.
    bool Linea(QString& linea) {
        QByteArray b;
        if (!l_.Siguiente(b)) return false;
        linea = CodigoPagina::Decodificar(b, ArchivoFijo::PaginaArchivos);
        return true;
    }
    int Numero() const { return int(l_.Numero()); }
    const QString& Nombre() const { return nombre_; }
    ErrorErp Falla(int linea, const QString& motivo) const {
        return ErrorErp::Negocio(QStringLiteral("Archivo %1, línea %2: %3").arg(nombre_).arg(linea).arg(motivo));
    }

private:
    LectorRenglones l_;
    QString nombre_;
};

// Lo que cambia entre las tres tablas al importar.
struct TablaIntercambio {
    QString tabla;
    int faltantes;            // un registro con menos campos que columnas menos esto está partido
    QList<int> claves;        // posiciones (desde 0) de la clave
    bool sinUltima;           // la última columna no se importa
};

// Registros por lectura de las claves: pocos valores ligados por consulta (el controlador de SQLite
// busca cada valor por su nombre entre todos los de la consulta).
constexpr size_t TandaIntercambio = 40;

// Un registro leído que espera la lectura de su tanda.
struct Pendiente {
    int linea;
    QStringList campos;
    Valores clave;
    QString texto;
};

// El texto de una clave, igual para lo leído del archivo y lo leído de la base.
QString TextoClave(const Valores& clave) {
    QString t;
    for (const QVariant& v : clave) {
        const bool numero = v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Short ||
                            v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::ULongLong;
        t += (numero ? QString::number(v.toLongLong()) : v.toString().trimmed()) + QLatin1Char('\t');
    }
    return t;
}

class ImportacionIntercambio {
public:
    ImportacionIntercambio(const QDate& fecha, Progreso& p) : fecha_(fecha), p_(p) {}

    /// Importa un archivo; devuelve las filas agregadas.
    int Archivo(const TablaIntercambio& t, LectorIntercambio& lector) {
        Recordset nuevas = GetRsT(QStringLiteral("Select * from %1 where 1 = 0").arg(t.tabla));
        const int columnas = nuevas.FieldCount();
        const int minimo = columnas - t.faltantes;
        const int usadas = t.sinUltima ? columnas - 1 : columnas;
        QStringList nombres, marcas;
        for (int c : t.claves) {
            nombres << nuevas.Info(c).Name;
            marcas << (Ado::EsNumero(nuevas.Info(c).Type) ? QStringLiteral("CAST(? AS INTEGER)") : QStringLiteral("CAST(? AS VARCHAR(20))"));
        }
        const QString una = QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
        const QString lista = nombres.join(QStringLiteral(", "));
        QSet<QString> vistas;
        int agregadas = 0;
        // Los registros se buscan de a tandas: una lectura por la clave de la tabla para cada tanda.
        std::vector<Pendiente> tanda;
        auto vaciar = [&] {
            if (tanda.empty()) return;
            QStringList o;
            Valores valores;
            for (const Pendiente& r : tanda) {
                o << una;
                valores << r.clave;
            }
            QSet<QString> existentes;
            Recordset rs = GetRsT(QStringLiteral("Select %1 from %2 where (%1) in (values %3)").arg(lista, t.tabla, o.join(QStringLiteral(", "))), valores);
            for (; !rs.Eof(); rs.MoveNext()) {
                Valores v;
                for (int i = 0; i < nombres.size(); ++i) v << rs.Valor(i);
                existentes.insert(TextoClave(v));
            }
            for (const Pendiente& r : tanda) {
                if (existentes.contains(r.texto)) continue;
                nuevas.AddNew();
                for (int c = 0; c < usadas; ++c) nuevas.Fields(c) = Valor(r.campos, c, nuevas.Info(c), lector, r.linea);
                ++agregadas;
            }
            tanda.clear();
        };
        QString linea;
        while (lector.Linea(linea)) {
            const int inicio = lector.Numero();
            QStringList campos = basArchivosPadron::Partir(linea);
            if (campos.size() < minimo) {
                if (linea.isEmpty() && lector.Fin()) break;
                QString resto;
                if (lector.Linea(resto)) {
                    linea += resto;
                    campos = basArchivosPadron::Partir(linea);
                }
            }
            p_.Avanzar();
            if (linea.isEmpty()) continue;
            Pendiente r{inicio, campos, {}, {}};
            for (int c : t.claves) r.clave << Valor(campos, c, nuevas.Info(c), lector, inicio);
            r.texto = TextoClave(r.clave);
            if (vistas.contains(r.texto)) continue;
            vistas.insert(r.texto);
            tanda.push_back(std::move(r));
            if (tanda.size() >= TandaIntercambio) vaciar();
        }
        vaciar();
        nuevas.UpdateBatch();
        return agregadas;
    }

private:
    QVariant Valor(const QStringList& campos, int c, const InfoCampo& columna, const LectorIntercambio& lector, int linea) const {
        if (c >= campos.size()) throw lector.Falla(linea, QStringLiteral("falta el campo de la columna %1").arg(columna.Name));
        const QString& campo = campos[c];
        if (Ado::EsFecha(columna.Type) && campo == QLatin1String("0")) return QDateTime(fecha_, QTime(0, 0));
        if (c == 0 && columna.Type != Ado::adBoolean && !Ado::EsNumero(columna.Type) && !Ado::EsFecha(columna.Type))
            return campo.right(2).trimmed();
        try {
            return basArchivosPadron::LeerValor(campo, columna, linea, false);
        } catch (const ErrorErp& e) {
            static const QRegularExpression renglon(QStringLiteral(" \\(línea \\d+\\)$"));
            QString motivo = e.Description;
            motivo.remove(renglon);
            throw lector.Falla(linea, motivo);
        }
    }

    QDate fecha_;
    Progreso& p_;
};

} // namespace

QString clsFacturador::CarpetaImportarComprobantes(const QDate& DteFecha) {
    if (!Opcion(OpcionImportarDeSucursal)) return basGeneral::RutaLocal(QStringLiteral("c:\\Importar\\"));
    const QString sucursal = ValorOpcion(OpcionImportarDeSucursal).trimmed();
    if (sucursal.isEmpty() || ArchivoFijo::NombreSeguro(sucursal) != sucursal)
        throw ErrorErp::Negocio(QStringLiteral("La carpeta de la sucursal (%1) no es un nombre de carpeta válido").arg(sucursal));
    return basGeneral::RutaLocal(QStringLiteral("c:\\Importar\\") + sucursal + QStringLiteral("\\Ventas\\Rend") +
                                 SelloIntercambio(DteFecha) + QStringLiteral("\\"));
}

bool clsFacturador::ExportarComprobantes(qint16 Seccion, const QDate& FECHA, const QString& tipo) {
    try {
        const QStringList tipos = TiposIntercambio(tipo);
        if (!FECHA.isValid()) throw ErrorErp::Negocio(QStringLiteral("Fecha no válida."));
        QString condicion = QStringLiteral("tipooo_c in (%1) and %2 >= ?")
                                .arg(QStringList(tipos.size(), QStringLiteral("?")).join(QLatin1Char(',')), SoloFecha(QStringLiteral("fecemi_c")));
        Valores valores;
        for (const QString& t : tipos) valores << t;
        valores << FECHA;
        if (Seccion != 0) {
            condicion += QStringLiteral(" and seccio_c = ?");
            valores << int(Seccion);
        }
        const QString sello = SelloIntercambio(Entorno::Ahora().date());
        const QString carpeta = basGeneral::RutaLocal(QStringLiteral("C:\\Ventas\\"));
        bool vacio = false;
        const bool completo = Progreso::Correr(QStringLiteral("Exportar comprobantes"), [&](Progreso& p) {
            Recordset cab = p.Leer(QStringLiteral("Select * from cabfac where %1 Order by tipooo_c, letraa_c, numero_c, sucurs_c").arg(condicion), valores);
            if (cab.Eof()) {
                vacio = true;
                return;
            }
            ArchivoFijo::Exportacion exp;
            const int archivos[] = {exp.Archivo(QDir(carpeta).filePath(QStringLiteral("CabFac_") + sello + QStringLiteral(".txt"))),
                                    exp.Archivo(QDir(carpeta).filePath(QStringLiteral("DetFac_") + sello + QStringLiteral(".txt"))),
                                    exp.Archivo(QDir(carpeta).filePath(QStringLiteral("TotFac_") + sello + QStringLiteral(".txt")))};
            auto escribir = [&](Recordset& rs, int archivo) {
                p.Total(int(rs.RecordCount()));
                for (; !rs.Eof(); rs.MoveNext()) {
                    p.Avanzar();
                    exp.EscribirCampos(archivo, CamposIntercambio(rs), QLatin1Char('\t'));
                }
            };
            escribir(cab, archivos[0]);
            Recordset det = p.Leer(QStringLiteral("Select detfac.* from detfac inner join cabfac on tipooo_c = tipooo_d and letraa_c = letraa_d and "
                                                  "sucurs_c = sucurs_d and numero_c = numero_d where %1 "
                                                  "Order by tipooo_d, letraa_d, numero_d, sucurs_d, subnum_d")
                                       .arg(condicion),
                                   valores);
            escribir(det, archivos[1]);
            Recordset tot = p.Leer(QStringLiteral("Select totfac.* from totfac inner join cabfac on tipooo_c = tipooo_t and letraa_c = letraa_t and "
                                                  "sucurs_c = sucurs_t and numero_c = numero_t where %1 "
                                                  "Order by tipooo_t, letraa_t, numero_t, sucurs_t")
                                       .arg(condicion),
                                   valores);
            escribir(tot, archivos[2]);
            exp.Confirmar();
        });
        if (vacio) {
            Dialogos::Mensaje(QStringLiteral("No hay registros para exportar"));
            return false;
        }
        return completo;
    } catch (const ArchivoFijo::Error& e) {
        try {
            throw ErrorErp::Negocio(e.Mensaje());
        }
        ERP_RELANZAR(QStringLiteral("clsFacturador.ExportarComprobantes"))
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.ExportarComprobantes"))
    return false;
}

bool clsFacturador::ImportarComprobantes(qint16 Seccion, const QDate& DteFecha) {
    Q_UNUSED(Seccion)
    try {
        if (!DteFecha.isValid()) throw ErrorErp::Negocio(QStringLiteral("Fecha no válida."));
        const QString carpeta = CarpetaImportarComprobantes(DteFecha);
        const QString sello = SelloIntercambio(DteFecha);
        const QString nombres[] = {QStringLiteral("Cabfac_") + sello + QStringLiteral(".txt"), QStringLiteral("DetFac_") + sello + QStringLiteral(".txt"),
                                   QStringLiteral("TotFac_") + sello + QStringLiteral(".txt")};
        return Progreso::Correr(QStringLiteral("Importar comprobantes"), [&](Progreso& p) {
            Transaccion t;
            ImportacionIntercambio imp(DteFecha, p);
            {
                LectorIntercambio cab(BuscarArchivoIntercambio(carpeta, nombres[0]), nombres[0]);
                if (cab.Fin()) throw ErrorErp::Negocio(QStringLiteral("Archivo %1: el archivo está vacío").arg(nombres[0]));
                imp.Archivo({QStringLiteral("CabFac"), 2, {0, 1, 2, 3}, false}, cab);
            }
            bool totales = false;
            {
                LectorIntercambio det(BuscarArchivoIntercambio(carpeta, nombres[1]), nombres[1]);
                if (!det.Fin()) {
                    imp.Archivo({QStringLiteral("DetFac"), 3, {0, 1, 2, 3, 5}, true}, det);
                    totales = true;
                }
            }
            const QString rutaTotales = BuscarArchivoIntercambio(carpeta, nombres[2]);
            if (totales && !rutaTotales.isEmpty()) {
                LectorIntercambio tot(rutaTotales, nombres[2]);
                if (!tot.Fin()) imp.Archivo({QStringLiteral("TotFac"), 0, {0, 1, 2, 3}, false}, tot);
            }
            p.Verificar();
            t.Commit();
        });
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.ImportarComprobantes"))
    return false;
}

ERP_REGISTRAR {
    const QString item = QStringLiteral("mnuHerramientas");
    Palabras::Registrar(QStringLiteral("EXPORTARCOMPROBANTES"), item,
                        {Palabras::Entero(QStringLiteral("Sección de los comprobantes (0, todas)")),
                         Palabras::Fecha(QStringLiteral("Comprobantes emitidos desde")),
                         Palabras::Texto(QStringLiteral("Tipos de comprobante ('FC','NC')"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().ExportarComprobantes(r.Entero16(0), r.Fecha(1), r.Texto(2)); });
    Palabras::Registrar(QStringLiteral("IMPORTARCOMPROBANTES"), item,
                        {Palabras::Entero(QStringLiteral("Sección (no se usa)")), Palabras::Fecha(QStringLiteral("Fecha de los archivos"))},
                        [](const Palabras::Respuestas& r) {
                            if (clsFacturador().ImportarComprobantes(r.Entero16(0), r.Fecha(1)))
                                Dialogos::Mensaje(QStringLiteral("Los comprobantes se importaron correctamente"), Dialogos::Informacion);
                        });
}
