// The result check of an operation, limited to what the operation changed. The kernel keeps a face it
// did not touch as the very same face (same underlying shape and location), so the faces of the result
// that an operand already held, and that were checked with that operand, need no second look. A face
// the operation only gave a new hole keeps its surface and its other wires' edges; of its wires, only
// the new ones and those whose box meets theirs (with the outer one) can have changed their relations.
#include "geom/platform/VShapeCheck.h"

#include "geom/platform/VKernelCall.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepCheck_Solid.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <NCollection_DataMap.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Ax3.hxx>
#include <math.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Ostrel {

namespace {

// Faces with fewer wires are always checked whole: narrowing them down would cost more than it saves.
constexpr int kManyWires = 8;
// Wires checked by one part of a face with many wires.
constexpr size_t kWiresPerPart = 8;
// Helper threads of the checks, and work items per thread of one check.
constexpr int kHelpers = 3;
constexpr int kItemsPerThread = 8;
// Sound results remembered; a chain only needs the last one, parallel chains a few more.
constexpr size_t kRemembered = 16;

// Gauss-Legendre nodes and weights on [-1, 1].
struct GaussRule {
    static constexpr int kPoints = 10;
    double points[kPoints];
    double weights[kPoints];
    GaussRule()
    {
        math_Vector p(1, kPoints), w(1, kPoints);
        math::GaussPoints(kPoints, p);
        math::GaussWeights(kPoints, w);
        for (int i = 0; i < kPoints; ++i) {
            points[i] = p(i + 1);
            weights[i] = w(i + 1);
        }
    }
};

// A face of a sound result: its orientation there and the volume it adds to its solid.
struct FaceRecord {
    TopAbs_Orientation orientation;
    double volume;
};

// A wire of a face with many wires, as met through one of its edges.
struct WireRecord {
    TopoDS_Face face;
    TopoDS_Shape wire;
    TopAbs_Orientation edgeOrientation;
    int edges;
};

template <class Value>
using ShapeMap = NCollection_DataMap<TopoDS_Shape, Value, TopTools_ShapeMapHasher>;

struct SoundShape {
    TopoDS_Shape root;
    ShapeMap<FaceRecord> faces;
    // Every edge of the faces with many wires, to the wires holding it.
    ShapeMap<std::vector<WireRecord>> wires;
};

// The last sound results, newest first. Entries are never changed once made, so a reader may keep
// one after the lock is gone.
class SoundShapes {
public:
    std::shared_ptr<const SoundShape> Find(const TopoDS_Shape& shape)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& entry : m_entries)
            if (entry->root.IsEqual(shape))
                return entry;
        return nullptr;
    }

    void Add(std::shared_ptr<const SoundShape> entry)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_front(std::move(entry));
        if (m_entries.size() > kRemembered)
            m_entries.pop_back();
    }

private:
    std::mutex m_mutex;
    std::deque<std::shared_ptr<const SoundShape>> m_entries;
};

// Made on the first check, after the kernel's libraries set up their statics, so it is destroyed
// before them at exit: the remembered shapes (and the meshes drawn on them since) are released while
// the kernel still stands.
SoundShapes& Remembered()
{
    static SoundShapes shapes;
    return shapes;
}

// Runs the items of a check on the calling thread and on helper threads that are free. Unlike a pool
// launcher, the caller never waits for a helper that took nothing: on a busy machine a helper the
// system is slow to wake delays at most the one item it took, and the caller does the rest. A helper
// only ever runs check items, each under its own kernel guard.
class Helpers {
public:
    static Helpers& Instance()
    {
        static Helpers* helpers = new Helpers;  // never destroyed: its threads outlive every caller
        return *helpers;
    }

    int Threads() const { return static_cast<int>(m_threads.size()) + 1; }

    void Run(int count, const std::function<void(int)>& item)
    {
        auto job = std::make_shared<Job>(count, item);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(job);
        }
        m_wake.notify_all();
        Work(*job);
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_jobs.erase(std::find(m_jobs.begin(), m_jobs.end(), job));
            job->finished.wait(lock, [&] { return job->done == job->count; });
        }
    }

private:
    struct Job {
        Job(int c, const std::function<void(int)>& i) : count(c), item(i) {}
        const int count;
        const std::function<void(int)>& item;
        std::atomic<int> next{0};
        int done = 0;  // under the mutex
        std::condition_variable finished;
    };

    Helpers()
    {
        const unsigned cores = std::thread::hardware_concurrency();
        const int helpers = std::min<int>(kHelpers, cores > 1 ? static_cast<int>(cores) - 1 : 0);
        for (int i = 0; i < helpers; ++i)
            m_threads.emplace_back([this] { Serve(); });
        for (std::thread& thread : m_threads)
            thread.detach();
    }

    void Work(Job& job)
    {
        for (int i; (i = job.next++) < job.count;) {
            job.item(i);
            std::lock_guard<std::mutex> lock(m_mutex);
            if (++job.done == job.count)
                job.finished.notify_all();
        }
    }

    void Serve()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            std::shared_ptr<Job> job;
            m_wake.wait(lock, [&] {
                for (const auto& j : m_jobs)
                    if (j->next < j->count) {
                        job = j;
                        return true;
                    }
                return false;
            });
            lock.unlock();
            Work(*job);
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::shared_ptr<Job>> m_jobs;
    std::vector<std::thread> m_threads;
};

// The volume a face on a plane, a cylinder or a sphere adds to a solid about the origin, or false for
// other faces: a third of the integral of p . (S_u x S_v) over the face's domain. On these surfaces
// the integrand has a primitive G in u in closed form, so Green's theorem leaves the integral of G dv
// along the face's pcurves. That is the kernel's own reduction with the inner integral exact, and it
// costs a few dozen evaluations per edge where the kernel's quadrature costs about a thousand surface
// evaluations per curved face. A scaling location would change the parametrisation: left to the kernel.
bool ElementaryFaceVolume(const TopoDS_Face& face, double& volume)
{
    TopLoc_Location location;
    if (BRep_Tool::Surface(face, location).IsNull() ||
        std::abs(location.Transformation().ScaleFactor() - 1.0) > 1e-12)
        return false;
    const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
    const BRepAdaptor_Surface adaptor(forward, Standard_False);
    gp_Ax3 axes;
    double radius = 0.0;
    const GeomAbs_SurfaceType type = adaptor.GetType();
    if (type == GeomAbs_Plane) {
        axes = adaptor.Plane().Position();
    } else if (type == GeomAbs_Cylinder) {
        axes = adaptor.Cylinder().Position();
        radius = adaptor.Cylinder().Radius();
    } else if (type == GeomAbs_Sphere) {
        axes = adaptor.Sphere().Position();
        radius = adaptor.Sphere().Radius();
    } else {
        return false;
    }
    // S_u x S_v is the outward normal (plane), times R (cylinder) or times R^2 cos v (sphere), turned
    // over on an indirect frame.
    const double s = axes.Direct() ? 1.0 : -1.0;
    const gp_XYZ centre = axes.Location().XYZ();
    const double a = centre.Dot(axes.XDirection().XYZ());
    const double b = centre.Dot(axes.YDirection().XYZ());
    const double c = centre.Dot(axes.Direction().XYZ());
    const double r = radius;
    const auto primitive = [&](double u, double v) {
        if (type == GeomAbs_Plane)
            return s * c * u;
        if (type == GeomAbs_Cylinder)
            return s * r * (a * std::sin(u) - b * std::cos(u) + r * u);
        const double cv = std::cos(v);
        return s * r * r * (cv * cv * (a * std::sin(u) - b * std::cos(u)) + (c * std::sin(v) + r) * cv * u);
    };

    // A face without wires spans its whole surface; the kernel bounds that itself.
    if (!TopExp_Explorer(forward, TopAbs_EDGE).More())
        return false;
    static const GaussRule rule;
    double integral = 0.0;
    for (TopExp_Explorer edges(forward, TopAbs_EDGE); edges.More(); edges.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(edges.Current());
        const TopAbs_Orientation orientation = edge.Orientation();
        if (orientation != TopAbs_FORWARD && orientation != TopAbs_REVERSED)
            return false;
        double first = 0.0, last = 0.0;
        const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, forward, first, last);
        if (pcurve.IsNull())
            return false;
        const Geom2dAdaptor_Curve curve(pcurve, first, last);
        // Pieces short enough that the sines and cosines along them are nearly polynomials.
        std::vector<double> breaks;
        if (curve.GetType() == GeomAbs_BSplineCurve) {
            const Handle(Geom2d_BSplineCurve) spline = curve.BSpline();
            breaks.push_back(first);
            for (int k = spline->FirstUKnotIndex(); k <= spline->LastUKnotIndex(); ++k)
                if (spline->Knot(k) > first && spline->Knot(k) < last)
                    breaks.push_back(spline->Knot(k));
            breaks.push_back(last);
        } else {
            const int pieces = curve.GetType() == GeomAbs_Line ? 2 : 4;
            for (int k = 0; k <= pieces; ++k)
                breaks.push_back(first + (last - first) * k / pieces);
        }
        double sum = 0.0;
        for (size_t k = 0; k + 1 < breaks.size(); ++k) {
            const double mid = 0.5 * (breaks[k] + breaks[k + 1]);
            const double half = 0.5 * (breaks[k + 1] - breaks[k]);
            for (int i = 0; i < GaussRule::kPoints; ++i) {
                gp_Pnt2d p;
                gp_Vec2d d;
                curve.D1(mid + half * rule.points[i], p, d);
                sum += rule.weights[i] * half * primitive(p.X(), p.Y()) * d.Y();
            }
        }
        integral += orientation == TopAbs_REVERSED ? -sum : sum;
    }
    volume = (face.Orientation() == TopAbs_REVERSED ? -integral : integral) / 3.0;
    return true;
}

}  // namespace

double FaceVolume(const TopoDS_Face& face)
{
    double volume = 0.0;
    if (ElementaryFaceVolume(face, volume))
        return volume;
    BRepGProp_Face surface(face);
    if (!TopoDS_Iterator(face).More())
        return BRepGProp_Vinert(surface, gp::Origin()).Mass();
    BRepGProp_Domain domain(face);
    return BRepGProp_Vinert(surface, domain, gp::Origin()).Mass();
}

namespace {

bool NoErrors(const BRepCheck_ListOfStatus& statuses)
{
    for (BRepCheck_ListOfStatus::Iterator it(statuses); it.More(); it.Next())
        if (it.Value() != BRepCheck_NoError)
            return false;
    return true;
}

bool NoErrors(BRepCheck_Result& result)
{
    if (!NoErrors(result.Status()))
        return false;
    for (result.InitContextIterator(); result.MoreShapeInContext(); result.NextShapeInContext())
        if (!NoErrors(result.StatusOnShape()))
            return false;
    return true;
}

// What the analyzer checks of shells and solids themselves: closed, consistently oriented shells and
// solids whose shells are properly nested.
bool ShellsAndSolidsSound(const TopoDS_Shape& shape)
{
    for (TopExp_Explorer solids(shape, TopAbs_SOLID); solids.More(); solids.Next()) {
        const TopoDS_Solid& solid = TopoDS::Solid(solids.Current());
        BRepCheck_Solid solidCheck(solid);
        if (!NoErrors(solidCheck))
            return false;
        for (TopExp_Explorer shells(solid, TopAbs_SHELL); shells.More(); shells.Next()) {
            BRepCheck_Shell shellCheck(TopoDS::Shell(shells.Current()));
            shellCheck.InContext(solid);
            if (shellCheck.Closed() != BRepCheck_NoError || shellCheck.Orientation() != BRepCheck_NoError ||
                !NoErrors(shellCheck))
                return false;
        }
    }
    return true;
}

// Only solids, every face, edge and vertex inside one, faces only forward or reversed: the forms whose
// checks this file knows how to split. Anything else gets the whole check.
bool OnlySolids(const TopoDS_Shape& shape)
{
    if (!TopExp_Explorer(shape, TopAbs_SOLID).More() || TopExp_Explorer(shape, TopAbs_SHELL, TopAbs_SOLID).More() ||
        TopExp_Explorer(shape, TopAbs_FACE, TopAbs_SHELL).More() ||
        TopExp_Explorer(shape, TopAbs_EDGE, TopAbs_FACE).More() ||
        TopExp_Explorer(shape, TopAbs_VERTEX, TopAbs_EDGE).More())
        return false;
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopAbs_Orientation orientation = faces.Current().Orientation();
        if (orientation != TopAbs_FORWARD && orientation != TopAbs_REVERSED)
            return false;
    }
    return true;
}

int CountEdges(const TopoDS_Shape& shape)
{
    int count = 0;
    for (TopExp_Explorer edges(shape, TopAbs_EDGE); edges.More(); edges.Next())
        ++count;
    return count;
}

Bnd_Box BoxOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    box.Enlarge(Precision::Confusion());
    return box;
}

bool SameSurface(const TopoDS_Face& a, const TopoDS_Face& b)
{
    TopLoc_Location la, lb;
    return a.Orientation() == b.Orientation() && BRep_Tool::Surface(a, la) == BRep_Tool::Surface(b, lb) &&
           la.IsEqual(lb);
}

// The trusted operands of one check.
class Trusted {
public:
    explicit Trusted(const std::vector<TopoDS_Shape>& operands)
    {
        for (const TopoDS_Shape& operand : operands)
            if (std::shared_ptr<const SoundShape> entry = Remembered().Find(operand))
                m_entries.push_back(std::move(entry));
    }

    const FaceRecord* Face(const TopoDS_Shape& face) const
    {
        for (const auto& entry : m_entries)
            if (const FaceRecord* record = entry->faces.Seek(face))
                if (record->orientation == face.Orientation())
                    return record;
        return nullptr;
    }

    // The wire of a sound face on the same surface as `face` that holds exactly the edges of `wire`
    // (absolute, as explored from the result), or null.
    const WireRecord* OldWire(const TopoDS_Face& face, const TopoDS_Shape& wire, int edges) const
    {
        TopExp_Explorer first(wire, TopAbs_EDGE);
        if (!first.More())
            return nullptr;
        for (const auto& entry : m_entries) {
            const std::vector<WireRecord>* records = entry->wires.Seek(first.Current());
            if (!records)
                continue;
            for (const WireRecord& record : *records)
                if (record.edges == edges && SameSurface(record.face, face) && AllIn(*entry, wire, record))
                    return &record;
        }
        return nullptr;
    }

private:
    static bool AllIn(const SoundShape& entry, const TopoDS_Shape& wire, const WireRecord& in)
    {
        for (TopExp_Explorer edges(wire, TopAbs_EDGE); edges.More(); edges.Next()) {
            const std::vector<WireRecord>* records = entry.wires.Seek(edges.Current());
            if (!records)
                return false;
            const auto match = std::find_if(records->begin(), records->end(), [&](const WireRecord& r) {
                return r.wire.IsSame(in.wire) && r.edgeOrientation == edges.Current().Orientation();
            });
            if (match == records->end())
                return false;
        }
        return true;
    }

    std::vector<std::shared_ptr<const SoundShape>> m_entries;
};

// The wires of a face as seen from the result, with their edge counts.
struct FaceWires {
    std::vector<TopoDS_Shape> wires;
    std::vector<int> edges;
    explicit FaceWires(const TopoDS_Face& face)
    {
        for (TopoDS_Iterator it(face); it.More(); it.Next()) {
            wires.push_back(it.Value());
            edges.push_back(CountEdges(it.Value()));
        }
    }
};

// Parts of an untrusted face to analyse. A plane face with many wires is split: each part is a face on
// the same plane holding the outer wire, a few of the wires to check and every other wire whose box
// meets one of theirs, so each pair of wires that could cross or hold one another meets in some part
// and no part grows with the whole face. The wires to check are the new ones, or all of them when the
// outer wire is new; old wires of the same sound face were checked against each other before. Other
// faces are analysed whole.
// Its volume, when the outer wire and some others are old wires of one sound face F0, is F0's volume
// plus that of each other wire less that of each wire of F0 the face lost (the volume of a plane face
// is a sum over its wires): `wireFaces` gets a face of one wire for each, `lost` marks those to take off.
const FaceRecord* AddParts(const TopoDS_Face& face, const Trusted& trusted, std::vector<std::pair<int, TopoDS_Shape>>& parts,
                           std::vector<std::pair<TopoDS_Face, bool>>& wireFaces)
{
    const FaceWires wires(face);
    const size_t count = wires.wires.size();
    int cost = 0;
    for (int edges : wires.edges)
        cost += edges;
    TopLoc_Location location;
    if (count < static_cast<size_t>(kManyWires) ||
        Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face, location)).IsNull()) {
        parts.emplace_back(cost, face);
        return nullptr;
    }
    const TopoDS_Wire outerWire = BRepTools::OuterWire(face);
    size_t outer = count;
    for (size_t i = 0; i < count && outer == count; ++i)
        if (wires.wires[i].IsSame(outerWire))
            outer = i;
    if (outer == count) {
        parts.emplace_back(cost, face);
        return nullptr;
    }
    // Old wires count only when they and the outer wire come from one sound face.
    std::vector<bool> check(count, true);
    const WireRecord* outerRecord = trusted.OldWire(face, wires.wires[outer], wires.edges[outer]);
    const FaceRecord* base = outerRecord ? trusted.Face(outerRecord->face) : nullptr;
    if (base) {
        ShapeMap<bool> kept;
        kept.Bind(outerRecord->wire, true);
        for (size_t i = 0; i < count; ++i)
            if (i != outer)
                if (const WireRecord* record = trusted.OldWire(face, wires.wires[i], wires.edges[i]))
                    if (record->face.IsSame(outerRecord->face)) {
                        check[i] = false;
                        kept.Bind(record->wire, true);
                    }
        BRep_Builder builder;
        const auto wireFace = [&](const TopoDS_Face& on, const TopoDS_Shape& wire, bool lost) {
            TopoDS_Face single = TopoDS::Face(on.EmptyCopied());
            builder.Add(single, wire);
            wireFaces.emplace_back(single, lost);
        };
        for (size_t i = 0; i < count; ++i)
            if (i != outer && check[i])
                wireFace(face, wires.wires[i], false);
        for (TopoDS_Iterator old(outerRecord->face); old.More(); old.Next())
            if (!kept.IsBound(old.Value()))
                wireFace(outerRecord->face, old.Value(), true);
    }
    std::vector<Bnd_Box> boxes;
    std::vector<size_t> toCheck;
    for (size_t i = 0; i < count; ++i) {
        boxes.push_back(BoxOf(wires.wires[i]));
        if (i != outer && check[i])
            toCheck.push_back(i);
    }
    // Neighbours in space go into one part.
    const auto centre = [&](size_t i) {
        double x0, y0, z0, x1, y1, z1;
        boxes[i].Get(x0, y0, z0, x1, y1, z1);
        return gp_XYZ(x0 + x1, y0 + y1, z0 + z1);
    };
    std::sort(toCheck.begin(), toCheck.end(), [&](size_t a, size_t b) {
        const gp_XYZ ca = centre(a), cb = centre(b);
        return ca.X() != cb.X() ? ca.X() < cb.X() : ca.Y() != cb.Y() ? ca.Y() < cb.Y() : ca.Z() < cb.Z();
    });
    BRep_Builder builder;
    for (size_t first = 0; first < std::max<size_t>(toCheck.size(), 1); first += kWiresPerPart) {
        std::vector<bool> in(count, false);
        in[outer] = true;
        const size_t last = std::min(first + kWiresPerPart, toCheck.size());
        for (size_t k = first; k < last; ++k)
            in[toCheck[k]] = true;
        for (size_t i = 0; i < count; ++i)
            for (size_t k = first; k < last && !in[i]; ++k)
                in[i] = !boxes[i].IsOut(boxes[toCheck[k]]);
        // The builder takes each wire as seen through the face, as the iterator gave it.
        TopoDS_Shape part = face.EmptyCopied();
        int partCost = 0;
        for (size_t i = 0; i < count; ++i)
            if (in[i]) {
                builder.Add(part, wires.wires[i]);
                partCost += wires.edges[i];
            }
        parts.emplace_back(partCost, part);
    }
    return base;
}

// Work items spread over threads: the heaviest first, each to the least loaded group.
template <class Item>
std::vector<std::vector<Item>> Spread(std::vector<std::pair<int, Item>> items, int groups)
{
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    groups = std::max(1, std::min(groups, static_cast<int>(items.size())));
    std::vector<std::vector<Item>> spread(groups);
    std::vector<long> load(groups, 0);
    for (auto& item : items) {
        const int least = static_cast<int>(std::min_element(load.begin(), load.end()) - load.begin());
        load[least] += item.first + 1;
        spread[least].push_back(std::move(item.second));
    }
    return spread;
}

struct Occurrence {
    TopoDS_Shape face;
    int solid;
    bool counts;  // in a closed shell: an open one encloses nothing
    const FaceRecord* record;
};

bool LocalCheck(const TopoDS_Shape& result, const std::vector<TopoDS_Shape>& operands, SoundShape& sound)
{
    const Trusted trusted(operands);
    std::vector<Occurrence> occurrences;
    int solidCount = 0;
    for (TopExp_Explorer solids(result, TopAbs_SOLID); solids.More(); solids.Next(), ++solidCount)
        for (TopExp_Explorer shells(solids.Current(), TopAbs_SHELL); shells.More(); shells.Next()) {
            const bool closed = BRep_Tool::IsClosed(shells.Current());
            for (TopExp_Explorer faces(shells.Current(), TopAbs_FACE); faces.More(); faces.Next())
                occurrences.push_back({faces.Current(), solidCount, closed, trusted.Face(faces.Current())});
        }

    // Untrusted faces, each analysed once; their volumes per occurrence, from a known face's volume and
    // the changed wires where possible.
    ShapeMap<bool> seen;
    std::vector<std::pair<int, TopoDS_Shape>> analyse;
    struct Integral {
        TopoDS_Face face;
        size_t occurrence;
        double sign;
    };
    std::vector<std::pair<int, Integral>> integrate;
    std::vector<double> volumes(occurrences.size(), 0.0);
    for (size_t i = 0; i < occurrences.size(); ++i) {
        const Occurrence& o = occurrences[i];
        if (o.record)
            continue;
        const TopoDS_Face& face = TopoDS::Face(o.face);
        if (seen.Bind(face, true)) {
            std::vector<std::pair<TopoDS_Face, bool>> wireFaces;
            if (const FaceRecord* base = AddParts(face, trusted, analyse, wireFaces)) {
                volumes[i] = base->volume;
                for (const auto& wireFace : wireFaces)
                    integrate.push_back({CountEdges(wireFace.first), {wireFace.first, i, wireFace.second ? -1.0 : 1.0}});
                continue;
            }
        }
        integrate.push_back({CountEdges(face), {face, i, 1.0}});
    }

    Helpers& helpers = Helpers::Instance();
    const int items = kItemsPerThread * helpers.Threads();
    const auto analyseGroups = Spread(std::move(analyse), items);
    const auto integrateGroups = Spread(std::move(integrate), items);
    std::vector<std::vector<double>> integrals(integrateGroups.size());
    const int tasks = static_cast<int>(analyseGroups.size() + integrateGroups.size()) + 1;
    std::vector<char> passed(tasks, 0);
    helpers.Run(tasks, [&](int task) {
        bool ok = false;
        if (task == 0) {
            CallKernel([&] { ok = ShellsAndSolidsSound(result); });
        } else if (task <= static_cast<int>(analyseGroups.size())) {
            const auto& group = analyseGroups[task - 1];
            if (group.empty()) {
                ok = true;
            } else {
                CallKernel([&] {
                    TopoDS_Compound parts;
                    BRep_Builder builder;
                    builder.MakeCompound(parts);
                    for (const TopoDS_Shape& part : group)
                        builder.Add(parts, part);
                    ok = BRepCheck_Analyzer(parts).IsValid();
                });
            }
        } else {
            const size_t group = task - 1 - analyseGroups.size();
            ok = CallKernel([&] {
                for (const Integral& integral : integrateGroups[group])
                    integrals[group].push_back(integral.sign * FaceVolume(integral.face));
            });
        }
        passed[task] = ok;
    });
    if (std::find(passed.begin(), passed.end(), 0) != passed.end())
        return false;
    for (size_t group = 0; group < integrateGroups.size(); ++group)
        for (size_t k = 0; k < integrateGroups[group].size(); ++k)
            volumes[integrateGroups[group][k].occurrence] += integrals[group][k];

    // Every solid on its own, as the whole check weighs them.
    std::vector<double> solidVolumes(solidCount, 0.0);
    for (size_t i = 0; i < occurrences.size(); ++i) {
        Occurrence& o = occurrences[i];
        const double volume = o.record ? o.record->volume : volumes[i];
        if (o.counts)
            solidVolumes[o.solid] += volume;
        if (!sound.faces.IsBound(o.face))
            sound.faces.Bind(o.face, FaceRecord{o.face.Orientation(), volume});
    }
    double total = 0.0;
    for (double volume : solidVolumes) {
        if (!(volume > 0.0))
            return false;
        total += volume;
    }
    if (!(total > 0.0))
        return false;

    // The wires of the faces with many wires, for the next operation on this result.
    ShapeMap<bool> indexed;
    for (const Occurrence& o : occurrences) {
        const TopoDS_Face& face = TopoDS::Face(o.face);
        if (!indexed.Bind(face, true))
            continue;
        int wireCount = 0;
        for (TopoDS_Iterator wires(face); wires.More(); wires.Next())
            ++wireCount;
        if (wireCount < kManyWires)
            continue;
        const FaceWires wires(face);
        for (size_t i = 0; i < wires.wires.size(); ++i)
            for (TopExp_Explorer edges(wires.wires[i], TopAbs_EDGE); edges.More(); edges.Next()) {
                if (!sound.wires.IsBound(edges.Current()))
                    sound.wires.Bind(edges.Current(), {});
                sound.wires.ChangeFind(edges.Current())
                    .push_back({face, wires.wires[i], edges.Current().Orientation(), wires.edges[i]});
            }
    }
    return true;
}

}  // namespace

bool IsSoundResult(const TopoDS_Shape& result, const std::vector<TopoDS_Shape>& operands)
{
    if (result.IsNull())
        return false;
    bool empty = true;
    bool local = false;
    if (!CallKernel([&] {
            empty = HoldsNothing(result);
            local = !empty && OnlySolids(result);
        }) ||
        empty)
        return false;
    if (!local)
        return IsSoundResult(result);
    auto sound = std::make_shared<SoundShape>();
    sound->root = result;
    bool passed = false;
    if (!CallKernel([&] { passed = LocalCheck(result, operands, *sound); }) || !passed)
        return false;
    Remembered().Add(std::move(sound));
    return true;
}

}  // namespace Ostrel
