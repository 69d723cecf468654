// The map of node and presentation pairs, indexed both ways.
#pragma once

#include <cstddef>

#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index_container.hpp>

#include "vizbridge/VTopoVizDB.h"

namespace Ostrel {

class VTopoVizBimapDB : public VTopoVizDB {
public:
    VTopoVizBimapDB() = default;
    VTopoVizBimapDB(const VTopoVizBimapDB&) = default;
    VTopoVizBimapDB& operator=(const VTopoVizBimapDB&) = default;
    ~VTopoVizBimapDB() override = default;

    // A modified node that is already paired first loses its old pairs (those of its old subtree
    // too), so no pair outlives the shapes of the earlier conversion.
    VPrsShape* Convert(VTopoShape* shape) override;
    bool Add(VTopoShape* topology, VPrsShape* presentation) override;
    void Delete(VPrsShape* presentation) override;
    void Delete(VTopoShape* topology) override;
    void DeleteAll() override;
    VTopoShape* Find(VPrsShape* presentation) const override;
    VPrsShape* Find(VTopoShape* topology) const override;

    std::size_t Size() const { return m_pairs.size(); }

protected:
    // Remove the one pair with that key, when present.
    void doDelete(VTopoShape* topology);
    void doDelete(VPrsShape* presentation);

private:
    friend class DeleteTopoShapeVisitor;
    friend class DeletePrsShapeVisitor;

    struct Pair {
        VTopoShape* topology;
        VPrsShape* presentation;
    };
    struct ByTopology {};
    struct ByPresentation {};
    using Pairs = boost::multi_index_container<
        Pair, boost::multi_index::indexed_by<
                  boost::multi_index::ordered_unique<boost::multi_index::tag<ByTopology>,
                                                     boost::multi_index::member<Pair, VTopoShape*, &Pair::topology>>,
                  boost::multi_index::ordered_unique<
                      boost::multi_index::tag<ByPresentation>,
                      boost::multi_index::member<Pair, VPrsShape*, &Pair::presentation>>>>;

    Pairs m_pairs;
};

}  // namespace Ostrel
