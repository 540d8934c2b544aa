/*
 * Computes the distance in kilometres between two points given in degrees, and replaces the
 * Coordenadas table with the rows of a text file. The distance goes from degrees to radians,
 * through the spherical law of cosines and ArcCos, then back to degrees and on to kilometres,
 * rounding to four decimals on the way. The import reads the file once to settle its encoding and
 * again to parse it, and touches the table after the last line has passed. Form1 buttons and
 * methods lead here.
 */
#include "tools/Geodesia.h"
#include "core/base/Dialogos.h"
#include "core/base/LectorRenglones.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/basGeneral.h"
#include "tools/Form1.h"
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>

namespace {

/// Producto de dos valores de cuatro decimales retenido a cuatro decimales, mitades al par.
Importe ProductoGeoPar(Importe a, Importe b) {
    // Both operands are integers scaled by Escala, so their product carries the scale twice and
    // may need more than 64 bits. For 0.0015 * 0.1 it is 15 * 1000 = 15000: quotient 1, remainder
    // 5000, an exact half.
    const __int128 p = __int128(a.Diezmilesimos()) * b.Diezmilesimos();
    const __int128 escala = Importe::Escala;
    __int128 q = p / escala;
    __int128 r = p % escala;
    if (r < 0) r = -r;
    const __int128 doble = 2 * r;
    // An exact half moves an odd quotient, so that 1 becomes 2, while 0.0005 * 0.1 stays at 0. The
    // direction comes from p because a small negative product has quotient 0, which has lost the
    // sign.
    if (doble > escala || (doble == escala && (q % 2 != 0))) q += (p < 0 ? -1 : 1);
    return Importe::DesdeDiezmilesimos128(q);
}

/// Un double retenido a cuatro decimales, mitades al par.
Importe DoubleGeoPar(double d) {
    // The range is tested before the cast because converting a double that does not fit int64_t is
    // undefined. By default nearbyint sends halves to the even neighbour.
    if (!Importe::Cabe(d)) Importe::FueraDeRango();
    const double x = d * double(Importe::Escala);
    return Importe::DesdeDiezmilesimos(int64_t(std::nearbyint(x)));
}

const Importe kFactorGrado = Importe::DesdeDiezmilesimos(175);       // 0.01745329 a cuatro decimales
const Importe kFactorRadian = Importe::DesdeDiezmilesimos(572958);   // 57.29577951 a cuatro decimales
const Importe kKmPorGrado = Importe::DesdeDiezmilesimos(1113020);    // 111.302

} // namespace

namespace Geodesia {

double ArcCos(double Angle) {
    if (Angle == 1.0) return 0.0;
    if (Angle == -1.0) return 4.0 * std::atan(1.0);
    // acos(x) is atan(-x / sqrt(1 - x * x)) plus pi/2, so 0 gives 1.5708. At 1 and -1 the root is
    // 0, hence the returns above; outside that range it is NaN, so the caller must clamp first.
    return std::atan(-Angle / std::sqrt(1.0 - Angle * Angle)) + 2.0 * std::atan(1.0);
}

Importe ArcoSeno(Importe X) {
    // The square is rounded to four decimals before it is subtracted: 0.5 gives 0.25, and atan(0.5
    // / 0.8660) is 0.5236.
    const double xx = ProductoGeoPar(X, X).ToDouble();
    return DoubleGeoPar(std::atan(X.ToDouble() / std::sqrt(1.0 - xx)));
}

Importe ArcoCoseno(Importe X) {
    const double xx = ProductoGeoPar(X, X).ToDouble();
    return DoubleGeoPar(std::atan(-X.ToDouble() / std::sqrt(1.0 - xx)) + 2.0 * std::atan(1.0));
}

Importe DistanciaGeodesica(Importe lat1, Importe long1, Importe lat2, Importe long2) {
    const Importe delta = long1 - long2;
    // Angles are rounded right after conversion, so 1 degree enters the sines and cosines as
    // 0.0175. Keeping more digits here would change the distances.
    const double f1 = ProductoGeoPar(lat1, kFactorGrado).ToDouble();
    const double f2 = ProductoGeoPar(lat2, kFactorGrado).ToDouble();
    const double l = ProductoGeoPar(delta, kFactorGrado).ToDouble();
    double c = std::sin(f1) * std::sin(f2) + std::cos(f1) * std::cos(f2) * std::cos(l);
    // Un redondeo apenas más allá de 1 (el mismo punto) es el mismo punto.
    if (c > 1.0) c = 1.0;
    if (c < -1.0) c = -1.0;
    const double theta = ArcCos(c);
    // From (0, 0) to (1, 0) theta is 0.0175, which gives 1.0027 degrees and then 111.6025 km.
    const Importe grados = DoubleGeoPar(theta * kFactorRadian.ToDouble());
    return ProductoGeoPar(grados, kKmPorGrado);
}

Punto PuntoCalculaKm(const QString& clave, const QString& predeterminado) {
    const QString texto = basGeneral::OpcionInstalacion(clave, predeterminado);
    const QStringList partes = texto.split(QLatin1Char(';'));
    // Both flags stay false unless there are exactly two parts, so one throw covers a wrong count
    // and a bad number.
    bool ok1 = false, ok2 = false;
    Punto p;
    if (partes.size() == 2) {
        p.latitud = Importe::DesdeTexto(partes[0].trimmed(), &ok1);
        p.longitud = Importe::DesdeTexto(partes[1].trimmed(), &ok2);
    }
    if (!ok1 || !ok2)
        throw ErrorErp::Negocio(QStringLiteral("El valor de la instalación %1 (\"%2\") no es \"latitud;longitud\".").arg(clave, texto));
    return p;
}

Importe CalculaKm() {
    // Los dos lugares de la instalación: por omisión, Rafaela y la ciudad de Santa Fe.
    const Punto a = PuntoCalculaKm(QStringLiteral("CalculaKmOrigen"), QStringLiteral("-31.2503;-61.4867"));
    const Punto b = PuntoCalculaKm(QStringLiteral("CalculaKmDestino"), QStringLiteral("-31.6333;-60.7000"));
    return DistanciaGeodesica(a.latitud, a.longitud, b.latitud, b.longitud);
}

bool ImportarCoordenadas(const QString& strArchivo) {
    // De a una línea (LectorRenglones): el archivo nunca está entero en memoria.
    LectorRenglones l;
    if (!l.Abrir(strArchivo)) {
        // The file is opened again just to obtain the system's reason for the message.
        QFile f(strArchivo);
        (void)f.open(QIODevice::ReadOnly);
        throw ErrorErp::Negocio(QStringLiteral("No se puede leer el archivo %1: %2").arg(strArchivo, f.errorString()));
    }
    const QString nombre = l.Nombre();
    // UTF-8; un archivo que no lo es se lee como Latin-1 (el de Windows para estos nombres). Se mira
    // entero antes de leer una línea.
    QByteArray b;
    bool utf8 = true;
    {
        QStringDecoder d(QStringDecoder::Utf8);
        while (utf8 && l.Siguiente(b)) {
            // Cada línea con su salto: un carácter cortado al final de una no se completa con la otra.
            [[maybe_unused]] const QString texto = d.decode(b + '\n');
            utf8 = !d.hasError();
        }
        // The encoding pass has consumed lines, so the reader must go back before parsing starts.
        l.Volver();
    }

    struct FilaCoordenada {
        QString nombre;
        Importe latitud, longitud;
    };
    // Rows wait here so that a bad line throws before the DELETE. If no line holds "@", the list
    // is empty and so is the table afterwards.
    std::vector<FilaCoordenada> filas;
    while (l.Siguiente(b)) {
        const qint64 nro = l.Numero();
        const QString linea = utf8 ? QString::fromUtf8(b) : QString::fromLatin1(b);
        if (!linea.contains(QLatin1Char('@'))) continue;
        const QStringList partes = linea.split(QLatin1Char('@'));
        auto mala = [&](const QString& que) {
            return ErrorErp::Negocio(QStringLiteral("Archivo %1, línea %2: %3").arg(nombre).arg(nro).arg(que));
        };
        // Parts after the third are ignored.
        if (partes.size() < 3) throw mala(QStringLiteral("faltan valores (se esperan nombre, latitud y longitud separados por \"@\")"));
        FilaCoordenada fila;
        fila.nombre = partes[0].trimmed();
        if (fila.nombre.size() > 100) throw mala(QStringLiteral("el nombre tiene más de 100 caracteres"));
        bool ok = false;
        fila.latitud = Importe::DesdeTexto(partes[1].trimmed(), &ok);
        // An empty value is refused by itself, whatever ok says.
        if (!ok || partes[1].trimmed().isEmpty()) throw mala(QStringLiteral("la latitud \"%1\" no es un número").arg(partes[1]));
        fila.longitud = Importe::DesdeTexto(partes[2].trimmed(), &ok);
        if (!ok || partes[2].trimmed().isEmpty()) throw mala(QStringLiteral("la longitud \"%1\" no es un número").arg(partes[2]));
        // The limits are inclusive: 90 and -90 pass.
        if (fila.latitud.Abs() > Importe(90)) throw mala(QStringLiteral("la latitud %1 está fuera de -90 a 90").arg(fila.latitud.Texto(4)));
        if (fila.longitud.Abs() > Importe(180)) throw mala(QStringLiteral("la longitud %1 está fuera de -180 a 180").arg(fila.longitud.Texto(4)));
        filas.push_back(fila);
    }
    // The DELETE and the INSERTs belong to one transaction, so the old rows and the new ones
    // change places at Commit.
    basConexiones::Transaccion t;
    basConexiones::Ejecutar(QStringLiteral("DELETE FROM Coordenadas"));
    for (const FilaCoordenada& c : filas)
        basConexiones::Ejecutar(QStringLiteral("INSERT INTO Coordenadas (Nombre, Latitud, Longitud) VALUES (?, ?, ?)"),
                                {c.nombre, QVariant::fromValue(c.latitud), QVariant::fromValue(c.longitud)});
    t.Commit();
    return true;
}

} // namespace Geodesia

ERP_REGISTRAR {
    Form1::RegistrarBoton(5, [](Form1&) {
        const QString archivo = Dialogos::Archivo(QStringLiteral("Importar coordenadas"), QString(),
                                                  QStringLiteral("Archivos de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*"));
        if (archivo.isEmpty()) return;
        if (Geodesia::ImportarCoordenadas(archivo)) Dialogos::Mensaje(QStringLiteral("Proceso realizado"), Dialogos::Informacion);
    });
    Form1::RegistrarBoton(6, [](Form1&) { Dialogos::Mensaje(Geodesia::CalculaKm().Texto(4)); });
}

// The Geodesia:: qualifier is needed in these forwards: without it the name would resolve to the
// Form1 member, which would call itself.
bool Form1::ImportarCoordenadas(const QString& strArchivo) { return Geodesia::ImportarCoordenadas(strArchivo); }
Importe Form1::DistanciaGeodesica(Importe lat1, Importe long1, Importe lat2, Importe long2) {
    return Geodesia::DistanciaGeodesica(lat1, long1, lat2, long2);
}
Importe Form1::ArcoSeno(Importe X) { return Geodesia::ArcoSeno(X); }
Importe Form1::ArcoCoseno(Importe X) { return Geodesia::ArcoCoseno(X); }
double Form1::ArcCos(double Angle) { return Geodesia::ArcCos(Angle); }
