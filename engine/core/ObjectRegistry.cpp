/*
 * Indexes components by exact type and game objects by tag, and answers queries from sorted
 * caches. Added and NewQuery together pair every populated type list with every query, whichever
 * of the two comes first. Later changes only bump a list's version; the sorting waits until
 * Components or Tagged is next called and finds its cache older than a list. The bookkeeping calls
 * read the object's current tag and active state, so they must come after those have changed.
 */
#include "engine/core/ObjectRegistry.h"

#include <algorithm>
#include <deque>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectList.h"
#include "engine/core/SceneOrder.h"

namespace engine {

namespace {

// The live components of one most-derived type.
struct TypeList {
    ObjectList list;
    // Queries [0, testedQueries) have been matched against this type. A list with members is always
    // matched against every query; an empty one catches up when its next member arrives.
    size_t testedQueries = 0;
};

struct Answer {
    std::vector<Component*> items;
    uint64_t builtAt = 0;  // the registry clock when it was sorted
    uint64_t generation = 0;
};

struct Query {
    ObjectRegistry::Matcher matches;
    std::vector<TypeList*> lists;
    Answer answers[2];  // active objects only, and all
};

struct TagList {
    ObjectList list;
    std::vector<GameObject*> sorted;
    uint64_t builtAt = 0;
    bool built = false;
};

// Together with std::equal_to<> this lets find take a string_view without building a std::string
// for each lookup.
struct TagHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Store {
    std::unordered_map<std::type_index, TypeList> types;  // nodes never move
    std::vector<TypeList*> typeOrder;
    // A deque keeps its elements in place when it grows at the end, so a list returned by
    // Components stays valid when a new query is registered.
    std::deque<Query> queries;
    std::unordered_map<std::string, TagList, TagHash, std::equal_to<>> tags;
    uint64_t generations = 0;
};

// Never destroyed: objects still alive when the program ends leave it from their destructors.
Store& Registry() {
    static Store* store = new Store;
    return *store;
}

TagList& TagListOf(std::string_view tag) {
    Store& s = Registry();
    auto it = s.tags.find(tag);
    if (it == s.tags.end())
        it = s.tags.try_emplace(std::string(tag)).first;
    return it->second;
}

}  // namespace

int ObjectRegistry::NewQuery(Matcher matches) {
    Store& s = Registry();
    const size_t id = s.queries.size();
    Query& q = s.queries.emplace_back();
    q.matches = matches;
    for (TypeList* t : s.typeOrder) {
        // An empty list has no member to test, so it stays behind and Added catches it up. One
        // that has missed an earlier query must not jump ahead to id + 1, or the queries between
        // would never be matched.
        if (t->testedQueries != id || t->list.empty())
            continue;
        // Every member has the same type: one answers for all.
        if (matches(*static_cast<const Component*>(t->list.All().front())))
            q.lists.push_back(t);
        t->testedQueries = id + 1;
    }
    return static_cast<int>(id);
}

const std::vector<Component*>& ObjectRegistry::Components(int query, bool includeInactive,
                                                          uint64_t& generation) {
    Store& s = Registry();
    Query& q = s.queries[static_cast<size_t>(query)];
    Answer& a = q.answers[includeInactive ? 1 : 0];
    // Generation 0 means never built, as the first build gets 1. After that, a cache built at
    // clock 7 goes stale once one of its lists is touched and gets version 8 or more.
    bool fresh = a.generation != 0;
    for (size_t i = 0; fresh && i < q.lists.size(); ++i) fresh = q.lists[i]->list.version() <= a.builtAt;
    if (!fresh) {
        a.items.clear();
        // A component sits in the list of its exact type alone, so joining the lists gives no
        // duplicates.
        for (TypeList* t : q.lists)
            for (Object* o : includeInactive ? t->list.All() : t->list.Active())
                a.items.push_back(static_cast<Component*>(o));
        std::sort(a.items.begin(), a.items.end(),
                  [](const Component* x, const Component* y) { return SceneOrder::Before(*x, *y); });
        a.builtAt = ObjectList::Clock();
        a.generation = ++s.generations;
    }
    generation = a.generation;
    return a.items;
}

const std::vector<GameObject*>& ObjectRegistry::Tagged(std::string_view tag) {
    Store& s = Registry();
    auto it = s.tags.find(tag);
    // Asking for an unknown tag creates no entry; the shared empty vector is returned instead.
    if (it == s.tags.end()) {
        static const std::vector<GameObject*> none;
        return none;
    }
    TagList& t = it->second;
    if (!t.built || t.list.version() > t.builtAt) {
        t.sorted.clear();
        for (Object* o : t.list.Active()) t.sorted.push_back(static_cast<GameObject*>(o));
        std::sort(t.sorted.begin(), t.sorted.end(),
                  [](const GameObject* x, const GameObject* y) { return SceneOrder::Before(*x, *y); });
        t.builtAt = ObjectList::Clock();
        t.built = true;
    }
    return t.sorted;
}

void ObjectRegistry::Added(Component* c) {
    Store& s = Registry();
    // typeid gives the most derived type only once construction is complete, so a component must
    // not be registered from a base class constructor.
    auto [it, fresh] = s.types.try_emplace(std::type_index(typeid(*c)));
    TypeList& t = it->second;
    if (fresh)
        s.typeOrder.push_back(&t);
    // Runs before the component joins the list. The Add that follows raises the list's version,
    // which makes stale the cached answers of any query that has just gained this list.
    for (; t.testedQueries < s.queries.size(); ++t.testedQueries) {
        Query& q = s.queries[t.testedQueries];
        if (q.matches(*c))
            q.lists.push_back(&t);
    }
    t.list.Add(c, c->gameObject()->activeInHierarchy());
    c->_typeList = &t.list;
}

void ObjectRegistry::Removed(Component* c) {
    // A null list means not registered, so removing twice, or before Added, does nothing.
    if (!c->_typeList)
        return;
    c->_typeList->Remove(c);
    c->_typeList = nullptr;
}

void ObjectRegistry::Added(GameObject* g) {
    g->_tagList = &TagListOf(g->tag()).list;
    g->_tagList->Add(g, g->activeInHierarchy());
}

void ObjectRegistry::Forget(GameObject* g) {
    for (const auto& c : g->components()) Removed(c.get());
    if (g->_tagList) {
        g->_tagList->Remove(g);
        g->_tagList = nullptr;
    }
}

void ObjectRegistry::Retagged(GameObject* g) {
    if (!g->_tagList)
        return;
    // _tagList still points to the old tag's list, so removal works although the tag has already
    // changed; Added then looks up the new one.
    g->_tagList->Remove(g);
    Added(g);
}

void ObjectRegistry::ActivationChanged(GameObject* g) {
    const bool active = g->activeInHierarchy();
    for (const auto& c : g->components())
        if (c->_typeList)
            c->_typeList->SetActive(c.get(), active);
    if (g->_tagList)
        g->_tagList->SetActive(g, active);
}

// Members keep their slots, since a list's inner order means nothing; only the versions rise, so
// answers get sorted again. Descendants are included because their place in the scene order moves
// with their ancestor.
void ObjectRegistry::Moved(GameObject* g) {
    if (g->_tagList)
        g->_tagList->Touch();
    for (const auto& c : g->components())
        if (c->_typeList)
            c->_typeList->Touch();
    for (const auto& child : g->children()) Moved(child.get());
}

}  // namespace engine
