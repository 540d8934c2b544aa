/*
 * Pairs a list in order of return with a hash of iterators into it, so taking out or evicting a
 * statement needs no scan.
 */
#include "core/datos/SentenciasPreparadas.h"

namespace basConexiones {

std::optional<QSqlQuery> SentenciasPreparadas::Sacar(const QString& sql, bool deAUna) {
    const auto it = indice_.constFind(Clave{sql, deAUna});
    if (it == indice_.constEnd()) return std::nullopt;
    const Lista::iterator pos = *it;
    // Erasing invalidates it, hence the earlier copy in pos.
    indice_.erase(it);
    std::optional<QSqlQuery> q(std::move(pos->second));
    orden_.erase(pos);
    return q;
}

void SentenciasPreparadas::Devolver(const QString& sql, bool deAUna, QSqlQuery q) {
    Clave clave{sql, deAUna};
    if (indice_.contains(clave)) return;
    q.finish();
    orden_.emplace_front(std::move(clave), std::move(q));
    indice_.insert(orden_.front().first, orden_.begin());
    while (int(orden_.size()) > tope_) {
        // Goes before pop_back, which destroys the node this key is read from.
        indice_.remove(orden_.back().first);
        orden_.pop_back();
    }
}

void SentenciasPreparadas::Vaciar() {
    indice_.clear();
    orden_.clear();
}

} // namespace basConexiones
