// Rigidbody2D: owns a Box2D body, mirrors its settings and keeps it and the transform in step.
#include "engine/media/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/physics/PhysicsInternal.h"

namespace eng {
namespace {
// Ties one Box2D body to one game object's transform, converting degrees to radians at the
// boundary. Enabling registers with the physics system and creates the body. Around a step,
// SyncToBody pushes hand-moved transforms in, PrepareStep turns pending move targets into
// velocities, and WriteBack returns the simulated pose. Setters store their value in a member and
// forward it to the body if there is one, so settings survive losing the body and CreateBody can
// restore them. Release ends the cycle.
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
const char* TypeName2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return "Kinematic";
        case RigidbodyType2D::Static:
            return "Static";
        default:
            return "Dynamic";
    }
}
// The finite test is needed besides the sign test, because infinity would pass v >= 0. Zero is
// accepted and means no drag.
bool Valid(float v) { return std::isfinite(v) && v >= 0; }
}  // namespace

Rigidbody2D::~Rigidbody2D() { Release(); }

void Rigidbody2D::OnEnable() {
    system_ = &PhysicsSystem::Install(engine());
    system_->Register(this);
    massDirty_ = true;
    SyncToBody();  // a body at once, so forces and velocities set right after adding take effect
}

void Rigidbody2D::OnDisable() { Release(); }
void Rigidbody2D::OnDestroy() { Release(); }

void Rigidbody2D::Release() {
    // Disable, destroy and the destructor all end up here, so a second call must do nothing;
    // system_ is the marker.
    if (!system_) return;
    if (body_) {
        // Saved while the body still exists, so that CreateBody can hand the same motion to the
        // next body after a re-enable.
        velocity_ = FromB2(body_->GetLinearVelocity());
        angularVelocity_ = body_->GetAngularVelocity() * kRad2Deg;
        // The colliders' shapes die with the body; let them know first, they rebuild elsewhere.
        for (Collider2D* c : std::vector<Collider2D*>(system_->colliders_))
            if (c->rigidbody_ == this) {
                c->DestroyShapes();
                c->shapeDirty_ = true;
            }
        system_->impl().world.DestroyBody(body_);
        body_ = nullptr;
    }
    // The system keeps raw pointers to its rigidbodies, so this one has to leave the list before
    // it goes away.
    system_->Unregister(this);
    system_ = nullptr;
}

void Rigidbody2D::CreateBody(Vec2 pos, float angleDeg) {
    b2BodyDef def;
    def.type = ToB2(type_);
    def.position = eng::ToB2(pos);
    def.angle = angleDeg * kDeg2Rad;
    def.linearVelocity = eng::ToB2(velocity_);
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.enabled = simulated_;
    body_ = system_->impl().world.CreateBody(&def);
    // Recording the starting pose keeps the next SyncToBody from mistaking it for a hand move.
    lastPos_ = pos;
    lastAngle_ = angleDeg;
    // The new body has no shapes yet, so its mass can only be settled by a later ApplyMass.
    massDirty_ = true;
}

void Rigidbody2D::SyncToBody() {
    if (!system_) return;
    Vec3 p = transform().position();
    float a = transform().angle();
    if (!Finite(p.xy()) || !std::isfinite(a)) {
        if (!poseErrorLogged_)
            Log::Error(Str("Rigidbody2D on \"", gameObject().Path(),
                           "\": transform is not finite; body left where it was"));
        // Logs once per bad spell rather than on each sync; a finite pose rearms the message.
        poseErrorLogged_ = true;
        return;
    }
    poseErrorLogged_ = false;
    if (!body_) {
        CreateBody(p.xy(), a);
        return;
    }
    // The comparison is exact, so even a tiny change teleports the body. This relies on WriteBack
    // storing the values as the transform reports them.
    if (!(p.xy() == lastPos_) || a != lastAngle_) {
        body_->SetTransform(eng::ToB2(p.xy()), a * kDeg2Rad);
        body_->SetAwake(true);
        // Box2D does not wake neighbours on a teleport; without this, a sleeping box would hang in
        // the air after its support moved away.
        for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
        lastPos_ = p.xy();
        lastAngle_ = a;
    }
}

void Rigidbody2D::PrepareStep(float dt) {
    if (!body_ || type_ == RigidbodyType2D::Static) return;
    if (movePosition_) {
        // Velocity that covers the remaining distance in one step: 1 m to go with dt 0.02 gives 50
        // m/s. dt must not be zero.
        body_->SetLinearVelocity(eng::ToB2((*movePosition_ - FromB2(body_->GetPosition())) / dt));
        body_->SetAwake(true);
    }
    if (moveRotation_) {
        // Takes the shorter way round: from 10 to 350 degrees the raw difference is 340, the
        // remainder is -20.
        float diff = std::remainder(*moveRotation_ * kDeg2Rad - body_->GetAngle(), 2 * kPi);
        body_->SetAngularVelocity(diff / dt);
        body_->SetAwake(true);
    }
}

void Rigidbody2D::WriteBack() {
    if (!body_ || type_ == RigidbodyType2D::Static || !body_->IsEnabled()) return;
    // A move lasts one step; the body keeps the velocity it had before it.
    if (movePosition_) {
        // Targets are cleared before the sleep check below, otherwise a sleeping body would carry
        // an old move into the next step.
        body_->SetLinearVelocity(eng::ToB2(velocity_));
        movePosition_.reset();
    }
    if (moveRotation_) {
        body_->SetAngularVelocity(angularVelocity_ * kDeg2Rad);
        moveRotation_.reset();
    }
    if (!body_->IsAwake()) return;
    Vec2 bp = FromB2(body_->GetPosition());
    float ba = body_->GetAngle() * kRad2Deg;
    if (!Finite(bp) || !std::isfinite(ba)) return;
    Transform& t = transform();
    // Physics is 2D, so the object's own z is kept.
    t.SetPosition({bp.x, bp.y, t.position().z});
    t.SetAngle(ba);
    // Read back what the transform holds, so rounding through parents never looks like a hand move.
    lastPos_ = t.position().xy();
    lastAngle_ = t.angle();
}

void Rigidbody2D::ApplyMass() {
    massDirty_ = false;
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    // Recomputes mass, centre and inertia from the shapes, so that scaling starts from fresh
    // values and repeated calls do not compound.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    if (md.mass > 0) {
        // Inertia scales along with mass: shapes weighing 4 kg with mass_ 1 give k = 0.25, so an
        // inertia of 2 becomes 0.5. The centre of mass stays put.
        float k = mass_ / md.mass;
        md.mass = mass_;
        md.I *= k;
    } else {
        // No shape contributes mass, so the body acts as a point mass at its origin with no
        // rotational inertia.
        md.mass = mass_;
        md.center.SetZero();
        md.I = 0;
    }
    body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (body_) {
        body_->SetType(ToB2(type));
        // Box2D recomputes mass from the shapes on a type change, which would drop the configured
        // mass.
        ApplyMass();
    }
}

void Rigidbody2D::SetMass(float kg) {
    if (!std::isfinite(kg) || kg <= 0) {
        Log::Error(Str("Rigidbody2D on \"", gameObject().Path(), "\": mass must be positive, got ", kg));
        return;
    }
    mass_ = kg;
    if (body_) ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float d) {
    if (!Valid(d)) return;
    linearDrag_ = d;
    if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::SetAngularDrag(float d) {
    if (!Valid(d)) return;
    angularDrag_ = d;
    if (body_) body_->SetAngularDamping(d);
}

void Rigidbody2D::SetGravityScale(float s) {
    if (!std::isfinite(s)) return;
    gravityScale_ = s;
    if (body_) {
        body_->SetGravityScale(s);
        // A sleeping body is not integrated and would ignore the new gravity until something else
        // woke it.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetSimulated(bool on) {
    simulated_ = on;
    if (body_) body_->SetEnabled(on);
}

void Rigidbody2D::SetFreezeRotation(bool on) {
    freezeRotation_ = on;
    if (body_) {
        body_->SetFixedRotation(on);
        // Changing the fixed rotation flag also makes Box2D reset the mass data, so mass_ is
        // applied again.
        ApplyMass();
    }
}

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (!Finite(v)) {
        Log::Error(Str("Rigidbody2D on \"", gameObject().Path(), "\": velocity must be finite"));
        return;
    }
    // Also the value WriteBack restores after a move, so a velocity set while a move is pending
    // takes effect once that move ends.
    velocity_ = v;
    if (body_) {
        body_->SetLinearVelocity(eng::ToB2(v));
        body_->SetAwake(true);
    }
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float dps) {
    if (!std::isfinite(dps)) return;
    angularVelocity_ = dps;
    if (body_) {
        body_->SetAngularVelocity(dps * kDeg2Rad);
        body_->SetAwake(true);
    }
}

Vec2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : transform().position().xy();
}
float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform().angle(); }

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!Finite(force)) {
        Log::Error(Str("Rigidbody2D on \"", gameObject().Path(), "\": force must be finite"));
        return;
    }
    // Forces are dropped, not queued, when there is no body or it is not dynamic. On 1 kg, an
    // impulse of 2 changes velocity by 2 m/s at once.
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(eng::ToB2(force), true);
    else
        body_->ApplyForceToCenter(eng::ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque) || !body_ || type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vec2 p) {
    if (!Finite(p)) return;
    // Only the first call saves the velocity; replacing a pending target must not overwrite it
    // with the temporary speed PrepareStep set.
    if (body_ && !movePosition_) velocity_ = FromB2(body_->GetLinearVelocity());
    movePosition_ = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    if (body_ && !moveRotation_) angularVelocity_ = body_->GetAngularVelocity() * kRad2Deg;
    moveRotation_ = degrees;
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Inspect(Inspector& in) const {
    in.Enum("bodyType", TypeName2D(type_));
    in.Field("mass", mass_);
    // Goes through the accessor to show the body's live velocity, as the member may be stale while
    // a body exists.
    in.Field("velocity", velocity());
    in.Field("angularVelocity", angularVelocity());
    in.Field("gravityScale", gravityScale_);
    in.Field("linearDrag", linearDrag_);
    in.Field("angularDrag", angularDrag_);
    in.Field("simulated", simulated_);
}

}  // namespace eng
