#pragma once
// Las sentencias con valores ya preparadas de una conexión, para correrlas otra vez con otros
// valores sin prepararlas de nuevo (en PostgreSQL cada preparación y cada liberación es un viaje
// al servidor). Cada conexión tiene las suyas y la usa un solo hilo.
//
// Una sentencia en uso está fuera del depósito: una lectura anidada del mismo texto en la misma
// conexión prepara otra y nunca comparte la que está leyendo. Vuelve al depósito ya leída (en SQLite
// una sentencia sin terminar retiene la lectura de la base). Se guardan las `Tope` usadas más
// recientemente; la que sale se libera.
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <list>
#include <optional>

namespace basConexiones {

class SentenciasPreparadas {
public:
    static constexpr int Tope = 200;
    explicit SentenciasPreparadas(int tope = Tope) : tope_(tope) {}
    SentenciasPreparadas(const SentenciasPreparadas&) = delete;
    SentenciasPreparadas& operator=(const SentenciasPreparadas&) = delete;

    /// Saca la sentencia del texto (`deAUna`: la que lee de a una fila sin volver atrás); vacío si
    /// no hay ninguna guardada.
    std::optional<QSqlQuery> Sacar(const QString& sql, bool deAUna);
    /// Devuelve una sentencia que corrió bien, ya terminada de leer. Si mientras tanto volvió otra
    /// del mismo texto (una lectura anidada), queda la que ya estaba y esta se libera.
    void Devolver(const QString& sql, bool deAUna, QSqlQuery q);
    /// Libera todas (antes de cerrar la conexión, o cuando la conexión cambió el esquema).
    void Vaciar();
    int Cantidad() const { return int(orden_.size()); }

private:
    struct Clave {
        QString sql;
        bool deAUna = false;
        bool operator==(const Clave& o) const { return deAUna == o.deAUna && sql == o.sql; }
    };
    friend size_t qHash(const Clave& c, size_t semilla = 0) { return qHash(c.sql, semilla) ^ size_t(c.deAUna); }
    using Lista = std::list<std::pair<Clave, QSqlQuery>>;
    Lista orden_;                                // la usada más recientemente adelante
    QHash<Clave, Lista::iterator> indice_;
    int tope_;
};

} // namespace basConexiones
