/*
 * Maps names to creation functions, filled by static Registration objects or direct add calls.
 */
#include "engine/base/ObjectFactory.h"

#include <utility>

namespace engine
{
ObjectFactory::Registration::Registration(const std::string& name, CreateFunction create)
{
    ObjectFactory::instance().add(name, std::move(create));
}

ObjectFactory& ObjectFactory::instance()
{
    // Built on first use, so registrations in any source file work whatever order statics are
    // initialised in.
    static ObjectFactory factory;
    return factory;
}

void ObjectFactory::add(const std::string& name, CreateFunction create)
{
    _creators[name] = std::move(create);
}

RefCounted* ObjectFactory::make(const std::string& name) const
{
    const auto found = _creators.find(name);
    // A name registered with an empty function answers null here although has reports true.
    if (found == _creators.end() || !found->second)
        return nullptr;
    return found->second();
}

bool ObjectFactory::has(const std::string& name) const
{
    return _creators.count(name) > 0;
}
} // namespace engine
